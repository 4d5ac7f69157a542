<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BarCommands</name>
    <message>
        <source>Web Browser</source>
        <translation>متصفح ويب</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>محرر نصوص</translation>
    </message>
    <message>
        <source>Paint Program</source>
        <translation>برنامج رسم</translation>
    </message>
    <message>
        <source>Word Processor</source>
        <translation>معالج نصوص</translation>
    </message>
    <message>
        <source>Unable To Start %1: No %2 Is Installed</source>
        <translation>تعذر تشغيل %1: لا يوجد %2 مثبت</translation>
    </message>
</context>
<context>
    <name>CDriveInfo</name>
    <message>
        <source> KB</source>
        <translation> ك.ب</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> م.ب</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> ج.ب</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> ت.ب</translation>
    </message>
    <message>
        <source>No Root Directory</source>
        <translation>لا يوجد دليل جذر</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>قابل للإزالة</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>شبكة</translation>
    </message>
    <message>
        <source>CD-ROM</source>
        <translation>قرص مضغوط</translation>
    </message>
    <message>
        <source>RAM Disk</source>
        <translation>قرص ذاكرة RAM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> بايت</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> بايت</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> بايت)</translation>
    </message>
</context>
<context>
    <name>CGUnzipFiles</name>
    <message>
        <source>Overflow</source>
        <translation>تجاوز السعة</translation>
    </message>
</context>
<context>
    <name>CGZipFiles</name>
    <message>
        <source>File is already in Zip List</source>
        <translation>الملف موجود بالفعل في قائمة Zip</translation>
    </message>
    <message>
        <source>File is not in Zip List</source>
        <translation>الملف غير موجود في قائمة Zip</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
</context>
<context>
    <name>DeleteCommands</name>
    <message>
        <source>Delete File</source>
        <translation>حذف الملف</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Delete File: </source>
        <translation>هل تريد بالتأكيد حذف الملف: </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Delete These %1 Files?</source>
        <translation>هل تريد بالتأكيد حذف هذه الملفات وعددها %1؟</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>إفراغ سلة المحذوفات</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>حذف المجلد</translation>
    </message>
</context>
<context>
    <name>DirectoryListing</name>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Ext:</source>
        <translation>الامتداد:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>الوقت:</translation>
    </message>
    <message>
        <source>Attr:</source>
        <translation>السمات:</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>مجلد ملفات</translation>
    </message>
    <message>
        <source>Original Location</source>
        <translation>الموقع الأصلي</translation>
    </message>
    <message>
        <source>Date Deleted</source>
        <translation>تاريخ الحذف</translation>
    </message>
</context>
<context>
    <name>DiskInfo</name>
    <message>
        <source> Free)</source>
        <translation> متاحة)</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>استدعاء إجراء أو وسيطة غير صالحة</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>خطأ داخلي</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>اسم الملف أو رقمه غير صحيح</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>وضع ملف غير صحيح</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>الملف موجود بالفعل</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>ملفات كثيرة جدًا</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>القرص غير جاهز</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>لا يمكن إعادة التسمية إلى محرك أقراص مختلف</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار أو الملف</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>المسار غير موجود</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>%1 File</source>
        <translation>ملف %1</translation>
    </message>
    <message>
        <source> File</source>
        <translation>ملف</translation>
    </message>
</context>
<context>
    <name>FindJob</name>
    <message>
        <source>Find File</source>
        <translation>البحث عن ملف</translation>
    </message>
</context>
<context>
    <name>FolderReading</name>
    <message>
        <source>Reading </source>
        <translation>جارٍ قراءة </translation>
    </message>
</context>
<context>
    <name>FolderSizeJob</name>
    <message>
        <source>Counting %1</source>
        <translation>جارٍ عدّ %1</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Insert Disk In A:\ First then Continue</source>
        <translation>أدخل قرصًا في A:\ أولًا ثم تابع</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
</context>
<context>
    <name>ImagingCommands</name>
    <message>
        <source>Delete File</source>
        <translation>حذف الملف</translation>
    </message>
</context>
<context>
    <name>LinuxDesktop</name>
    <message>
        <source>This Wayland desktop offers no screen saver that a program can start. Use the desktop&apos;s own lock or screen saver settings.</source>
        <translation>لا يوفر سطح مكتب Wayland هذا شاشة توقف يمكن لبرنامج تشغيلها. استخدم القفل أو إعدادات شاشة التوقف الخاصة بسطح المكتب.</translation>
    </message>
    <message>
        <source>Minimizing all windows needs an X11 session: Wayland lets no program minimize the windows of others.</source>
        <translation>يتطلب تصغير كل النوافذ جلسة X11: لا يسمح Wayland لأي برنامج بتصغير نوافذ البرامج الأخرى.</translation>
    </message>
    <message>
        <source>Display modes can be changed here in an X11 session only. Under Wayland, use the desktop&apos;s display settings.</source>
        <translation>لا يمكن تغيير أوضاع العرض هنا إلا في جلسة X11. في Wayland، استخدم إعدادات العرض الخاصة بسطح المكتب.</translation>
    </message>
</context>
<context>
    <name>LinuxPrinter</name>
    <message>
        <source>Printer error</source>
        <translation>خطأ في الطابعة</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Confirm File Delete</source>
        <translation>تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>Confirm Multiple File Delete</source>
        <translation>تأكيد حذف عدة ملفات</translation>
    </message>
    <message>
        <source>Error Deleting File or Folder</source>
        <translation>خطأ في حذف الملف أو المجلد</translation>
    </message>
    <message>
        <source>Error Moving File or Folder</source>
        <translation>خطأ في نقل الملف أو المجلد</translation>
    </message>
    <message>
        <source>Cannot find the specified file.

Make sure you specify the correct path and filename.</source>
        <translation>تعذر العثور على الملف المحدد.

تأكد من تحديد المسار واسم الملف الصحيحين.</translation>
    </message>
    <message>
        <source>Access is denied.

Make sure the disk is not full or write-protected and that the file is not currently in use.</source>
        <translation>تم رفض الوصول.

تأكد من أن القرص غير ممتلئ أو محمي ضد الكتابة وأن الملف غير قيد الاستخدام حاليًا.</translation>
    </message>
    <message>
        <source>Cannot move %1: %2</source>
        <translation>تعذر نقل %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>تعذر حذف %1: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to send &quot;%1&quot; to the Recycle Bin?</source>
        <translation>هل تريد بالتأكيد نقل &quot;%1&quot; إلى سلة المحذوفات؟</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>هل تريد بالتأكيد حذف &quot;%1&quot; نهائيًا؟</translation>
    </message>
    <message>
        <source>Are you sure you want to send these %1 items to the Recycle Bin?</source>
        <translation>هل تريد بالتأكيد نقل هذه العناصر وعددها %1 إلى سلة المحذوفات؟</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>هل تريد بالتأكيد حذف هذه العناصر وعددها %1 نهائيًا؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the Recycle Bin. Do you want to delete it permanently?</source>
        <translation>لا يمكن نقل &quot;%1&quot; إلى سلة المحذوفات. هل تريد حذفه نهائيًا؟</translation>
    </message>
    <message>
        <source>This folder already contains a file named &quot;%1&quot;.

Would you like to replace the existing file?</source>
        <translation>يحتوي هذا المجلد بالفعل على ملف باسم &quot;%1&quot;.

هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Confirm File Replace</source>
        <translation>تأكيد استبدال الملف</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all items in the Recycle Bin?</source>
        <translation>هل تريد بالتأكيد حذف جميع العناصر في سلة المحذوفات نهائيًا؟</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Recycle Bin</source>
        <translation>سلة المحذوفات</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>لوحة التحكم</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>الطابعات</translation>
    </message>
</context>
<context>
    <name>MenuTree</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;مجلد</translation>
    </message>
    <message>
        <source>&amp;Shortcut</source>
        <translation>&amp;اختصار</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;نقل إلى</translation>
    </message>
    <message>
        <source>&amp;Copy To</source>
        <translation>&amp;نسخ إلى</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة &amp;التسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>F&amp;older</source>
        <translation>&amp;مجلد</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;خصائص</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;تشغيل</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>قائمة الملفات</translation>
    </message>
    <message>
        <source>Folder List</source>
        <translation>قائمة المجلدات</translation>
    </message>
    <message>
        <source>R&amp;estart Computer</source>
        <translation>إعادة تشغيل &amp;الحاسوب</translation>
    </message>
    <message>
        <source>&amp;Shut Down Computer</source>
        <translation>&amp;إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;إعادة</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;ترتيب</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>آخر تعديل</translation>
    </message>
    <message>
        <source>&amp;Filters</source>
        <translation>&amp;عوامل التصفية</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;انتقال</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Save Settings Now</source>
        <translation>&amp;حفظ الإعدادات الآن</translation>
    </message>
    <message>
        <source>S&amp;ave Settings On Exit</source>
        <translation>حفظ الإعدادات عند &amp;الخروج</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;شريط الأدوات</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط &amp;الحالة</translation>
    </message>
    <message>
        <source>&amp;Launch Bar</source>
        <translation>شريط &amp;التشغيل</translation>
    </message>
    <message>
        <source>View Windows Options</source>
        <translation>عرض خيارات النوافذ</translation>
    </message>
    <message>
        <source>Checkboxes</source>
        <translation>خانات الاختيار</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;شبكة</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;تصاعدي</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;تنازلي</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;بحث</translation>
    </message>
    <message>
        <source>&amp;Register OCX</source>
        <translation>&amp;تسجيل OCX</translation>
    </message>
    <message>
        <source>&amp;UnRegister OCX</source>
        <translation>&amp;إلغاء تسجيل OCX</translation>
    </message>
    <message>
        <source>&amp;Extract Icon From File</source>
        <translation>&amp;استخراج أيقونة من ملف</translation>
    </message>
    <message>
        <source>F&amp;ormat Disk</source>
        <translation>&amp;تهيئة القرص</translation>
    </message>
    <message>
        <source>R&amp;ecycle Bin</source>
        <translation>سلة &amp;المحذوفات</translation>
    </message>
    <message>
        <source>&amp;Empty Recycle Bin</source>
        <translation>&amp;إفراغ سلة المحذوفات</translation>
    </message>
    <message>
        <source>&amp;Image Viewer</source>
        <translation>عارض &amp;الصور</translation>
    </message>
    <message>
        <source>Open MS Dos Window</source>
        <translation>فتح نافذة MS-DOS</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;نافذة</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>نافذة &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;تحديث</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>خصائص الملف</translation>
    </message>
    <message>
        <source>&amp;Rename File</source>
        <translation>إعادة &amp;تسمية الملف</translation>
    </message>
    <message>
        <source>&amp;Delete File</source>
        <translation>&amp;حذف الملف</translation>
    </message>
    <message>
        <source>&amp;Move File To...</source>
        <translation>&amp;نقل الملف إلى...</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>ضغط (Zip)</translation>
    </message>
    <message>
        <source>UnZip</source>
        <translation>فك الضغط (Zip)</translation>
    </message>
    <message>
        <source>&amp;Print File List</source>
        <translation>&amp;طباعة قائمة الملفات</translation>
    </message>
    <message>
        <source>&amp;Invert All</source>
        <translation>&amp;عكس التحديد</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>تحديد &amp;الكل</translation>
    </message>
    <message>
        <source>CheckBoxes</source>
        <translation>خانات الاختيار</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>إنشاء اختصار</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>تصاعدي</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>تنازلي</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>إنشاء مجلد</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>إفراغ سلة المحذوفات</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>سلة المحذوفات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Permanetly Delete</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;لصق</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>No Program Is Set To Open </source>
        <translation>لم يتم تعيين برنامج لفتح </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Error In Properties Window</source>
        <translation>خطأ في نافذة الخصائص</translation>
    </message>
</context>
<context>
    <name>PcxDecoder</name>
    <message>
        <source>not a PCX picture</source>
        <translation>ليست صورة PCX</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>الصورة تالفة</translation>
    </message>
    <message>
        <source>this kind of PCX picture is not supported</source>
        <translation>هذا النوع من صور PCX غير مدعوم</translation>
    </message>
    <message>
        <source>the picture is larger than 128 megapixels</source>
        <translation>الصورة أكبر من 128 ميغابكسل</translation>
    </message>
    <message>
        <source>the file holds less data than its header describes</source>
        <translation>يحتوي الملف على بيانات أقل مما تصفه ترويسته</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>لا تكفي الذاكرة للصورة</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>the picture is too large to show: %1 x %2 pixels take %3 MB, more than the %4 MB a picture may take</source>
        <translation>الصورة أكبر من أن تُعرض: %1 x %2 بكسل تشغل %3 ميغابايت، أكثر من %4 ميغابايت المسموح بها للصورة</translation>
    </message>
    <message>
        <source>the file is not a picture this viewer knows</source>
        <translation>الملف ليس صورة يعرفها هذا العارض</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>    Path Of:  </source>
        <translation>    مسار:  </translation>
    </message>
    <message>
        <source>No Printer Is Available, The File List Was Not Printed</source>
        <translation>لا توجد طابعة متاحة، لم تتم طباعة قائمة الملفات</translation>
    </message>
    <message>
        <source>Done!!</source>
        <translation>تم!!</translation>
    </message>
    <message>
        <source>No Printer Is Available, The Folder List Was Not Printed</source>
        <translation>لا توجد طابعة متاحة، لم تتم طباعة قائمة المجلدات</translation>
    </message>
</context>
<context>
    <name>PropertiesFacts</name>
    <message>
        <source> File, </source>
        <translation> ملف، </translation>
    </message>
    <message>
        <source> Files, </source>
        <translation> ملفات، </translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> مجلد</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> مجلدات</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>سلة المحذوفات</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>مجلد النظام</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>قرص محلي</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>مجلد ملفات</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RenameCommands</name>
    <message>
        <source>Enter The New Name For </source>
        <translation>أدخل الاسم الجديد لـ </translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>إعادة تسمية الملف</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>إعادة تسمية المجلد</translation>
    </message>
    <message>
        <source>Type the name of the new folder</source>
        <translation>اكتب اسم المجلد الجديد</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Move These %1 Files To Directory:</source>
        <translation>نقل هذه الملفات وعددها %1 إلى الدليل:</translation>
    </message>
    <message>
        <source>Move File: </source>
        <translation>نقل الملف: </translation>
    </message>
    <message>
        <source> To Directory:</source>
        <translation> إلى الدليل:</translation>
    </message>
    <message>
        <source>Copy These %1 Files To Directory:</source>
        <translation>نسخ هذه الملفات وعددها %1 إلى الدليل:</translation>
    </message>
    <message>
        <source>Copy File: </source>
        <translation>نسخ الملف: </translation>
    </message>
</context>
<context>
    <name>RestoreCommands</name>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>%1 already exists.

Replace it with the item from the Recycle Bin (what is there goes to the Recycle Bin), skip this item, or keep both?</source>
        <translation>%1 موجود بالفعل.

هل تريد استبداله بالعنصر من سلة المحذوفات (ينتقل الموجود إلى سلة المحذوفات)، أم تخطي هذا العنصر، أم الاحتفاظ بكليهما؟</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;استبدال</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;تخطي</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;الاحتفاظ بكليهما</translation>
    </message>
    <message>
        <source>Do this for &amp;all</source>
        <translation>تطبيق على &amp;الكل</translation>
    </message>
</context>
<context>
    <name>ShortcutMaker</name>
    <message>
        <source>Unable to create shortcut for </source>
        <translation>تعذر إنشاء اختصار لـ </translation>
    </message>
</context>
<context>
    <name>StartPicture</name>
    <message>
        <source>Image Viewer</source>
        <translation>عارض الصور</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source> bytes</source>
        <translation> بايت</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> ك.ب</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> م.ب</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> ج.ب</translation>
    </message>
    <message>
        <source> Selected  </source>
        <translation> محدد  </translation>
    </message>
    <message>
        <source> Bytes</source>
        <translation> بايت</translation>
    </message>
</context>
<context>
    <name>SystemCommands</name>
    <message>
        <source>Are You Sure You Want To Restart The Computer?</source>
        <translation>هل تريد بالتأكيد إعادة تشغيل الحاسوب؟</translation>
    </message>
    <message>
        <source>Restart Computer</source>
        <translation>إعادة تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Shut Down The Computer?</source>
        <translation>هل تريد بالتأكيد إيقاف تشغيل الحاسوب؟</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Will Not Format Any Drive Except A:\</source>
        <translation>لن تتم تهيئة أي محرك أقراص باستثناء A:\</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Unable To Open A Terminal: No Terminal Is Installed</source>
        <translation>تعذر فتح طرفية: لا توجد طرفية مثبتة</translation>
    </message>
</context>
<context>
    <name>SystemFacts</name>
    <message>
        <source>OS System: Microsoft Windows &apos;98</source>
        <translation>نظام التشغيل: Microsoft Windows &apos;98</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows &apos;95</source>
        <translation>نظام التشغيل: Microsoft Windows &apos;95</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows NT</source>
        <translation>نظام التشغيل: Microsoft Windows NT</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows 2000</source>
        <translation>نظام التشغيل: Microsoft Windows 2000</translation>
    </message>
    <message>
        <source>OS System: </source>
        <translation>نظام التشغيل: </translation>
    </message>
    <message>
        <source>OS Version: %1.%2.%3</source>
        <translation>إصدار نظام التشغيل: %1.%2.%3</translation>
    </message>
    <message>
        <source>Update: </source>
        <translation>التحديث: </translation>
    </message>
    <message>
        <source>Organization: </source>
        <translation>المؤسسة: </translation>
    </message>
    <message>
        <source>Registered User: </source>
        <translation>المستخدم المسجل: </translation>
    </message>
    <message>
        <source>Product ID#: </source>
        <translation>معرّف المنتج: </translation>
    </message>
    <message>
        <source>CPU Make: </source>
        <translation>الشركة المصنعة للمعالج: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>الطراز: </translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>السرعة: </translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> ميغاهرتز</translation>
    </message>
    <message>
        <source>Computer User Name: </source>
        <translation>اسم مستخدم الحاسوب: </translation>
    </message>
    <message>
        <source>Computer Name: </source>
        <translation>اسم الحاسوب: </translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة في الوقت الحالي</translation>
    </message>
</context>
<context>
    <name>TransferJob</name>
    <message>
        <source>Moving</source>
        <translation>جارٍ النقل</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>جارٍ النسخ</translation>
    </message>
</context>
<context>
    <name>TransferQuestions</name>
    <message>
        <source>modified %1</source>
        <translation>عُدّل في %1</translation>
    </message>
    <message>
        <source>%1 bytes, modified %2</source>
        <translation>%1 بايت، عُدّل في %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>The folder %1 already holds a folder named &quot;%2&quot;.

Replace merges the two: files of the same name inside are asked for one by one.</source>
        <translation>يحتوي المجلد %1 بالفعل على مجلد باسم &quot;%2&quot;.

يدمج الاستبدال المجلدين: يُسأل عن الملفات التي تحمل الاسم نفسه داخلهما واحدًا تلو الآخر.</translation>
    </message>
    <message>
        <source>The folder %1 already holds &quot;%2&quot;.

There: %3
New: %4</source>
        <translation>يحتوي المجلد %1 بالفعل على &quot;%2&quot;.

الموجود: %3
الجديد: %4</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;استبدال</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;تخطي</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>الاحتفاظ &amp;بكليهما</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>Do this for &amp;all</source>
        <translation>تطبيق على &amp;الكل</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved.

Error: %2. %3</source>
        <translation>تعذر نقل &quot;%1&quot;.

خطأ: %2. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied.

Error: %2. %3</source>
        <translation>تعذر نسخ &quot;%1&quot;.

خطأ: %2. %3</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;إعادة المحاولة</translation>
    </message>
    <message>
        <source>Skip &amp;all errors</source>
        <translation>تخطي &amp;كل الأخطاء</translation>
    </message>
    <message>
        <source>The folder %1 cannot be moved into itself.</source>
        <translation>لا يمكن نقل المجلد %1 إلى داخله.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>لا يمكن نسخ المجلد %1 إلى داخله.</translation>
    </message>
</context>
<context>
    <name>TreeConstruction</name>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>لوحة التحكم</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>الطابعات</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>سلة المحذوفات</translation>
    </message>
    <message>
        <source>Invalid key</source>
        <translation>مفتاح غير صالح</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Not everything could be undone:</source>
        <translation>تعذر التراجع عن كل شيء:</translation>
    </message>
    <message>
        <source>Not everything could be redone:</source>
        <translation>تعذرت إعادة كل شيء:</translation>
    </message>
</context>
<context>
    <name>UndoReplay</name>
    <message>
        <source>%1 is not there any more.</source>
        <translation>%1 لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>%1 has changed since, so it is left as it is.</source>
        <translation>تغيّر %1 منذ ذلك الحين، لذا تُرك كما هو.</translation>
    </message>
    <message>
        <source>%1 is not in the Recycle Bin any more.</source>
        <translation>%1 لم يعد في سلة المحذوفات.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2 exists now.</source>
        <translation>لا يمكن إرجاع %1: %2 موجود الآن.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 was not sent to the Recycle Bin.</source>
        <translation>لم يُنقل %1 إلى سلة المحذوفات.</translation>
    </message>
    <message>
        <source>%1 is not removed: it is no longer empty.</source>
        <translation>لم تتم إزالة %1: لم يعد فارغًا.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: another file or folder has that name now.</source>
        <translation>تعذّرت إعادة %1: يحمل ملف أو مجلد آخر هذا الاسم الآن.</translation>
    </message>
</context>
<context>
    <name>UnzipDriver</name>
    <message>
        <source>Overwrite </source>
        <translation>استبدال </translation>
    </message>
    <message>
        <source>VBUnZip32 - File Already Exists!</source>
        <translation>VBUnZip32 - الملف موجود بالفعل!</translation>
    </message>
    <message>
        <source>The Password Was Wrong. Please Enter The Password!</source>
        <translation>كلمة المرور خاطئة. الرجاء إدخال كلمة المرور!</translation>
    </message>
    <message>
        <source>Please Enter The Password!</source>
        <translation>الرجاء إدخال كلمة المرور!</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Tamsel Quillon   ---&gt;  </source>
        <translation>Tamsel Quillon   ---&gt;  </translation>
    </message>
    <message>
        <source>Total Of: %1 File(s)</source>
        <translation>المجموع: %1 ملف</translation>
    </message>
</context>
<context>
    <name>ZipCells</name>
    <message>
        <source>Stored (None)</source>
        <translation>مخزن (بلا ضغط)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>ZipDriver</name>
    <message>
        <source>Overwrite </source>
        <translation>استبدال </translation>
    </message>
    <message>
        <source>VBZip32 - File Already Exists!</source>
        <translation>VBZip32 - الملف موجود بالفعل!</translation>
    </message>
</context>
<context>
    <name>ZipListing</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Ext</source>
        <translation>الامتداد</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>المضغوط</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>مشفر</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
</context>
<context>
    <name>ZipRows</name>
    <message>
        <source>True</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>False</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>frmCreateShortcut</name>
    <message>
        <source>A filename cannot contain any of the following characters:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>لا يمكن أن يحتوي اسم الملف على أي من الأحرف التالية:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>frmExtractIcon</name>
    <message>
        <source>Icon Resources (*.ico;*.exe;*.dll)|*.ico;*.exe;*.dll|All files|*.*</source>
        <translation>موارد الأيقونات (*.ico;*.exe;*.dll)|*.ico;*.exe;*.dll|كل الملفات|*.*</translation>
    </message>
    <message>
        <source>Bitmap Image (*.bmp)|*.bmp</source>
        <translation>صورة نقطية (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Extract Icon</source>
        <translation>استخراج أيقونة</translation>
    </message>
    <message>
        <source>&amp;Extract Icon</source>
        <translation>&amp;استخراج أيقونة</translation>
    </message>
    <message>
        <source>&amp;Save Icon</source>
        <translation>&amp;حفظ الأيقونة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Locate File To Extract Icon</source>
        <translation>حدد الملف الذي تُستخرج منه الأيقونة</translation>
    </message>
    <message>
        <source>Sorry, No Icon Available.</source>
        <translation>عذرًا، لا توجد أيقونة متاحة.</translation>
    </message>
    <message>
        <source>Save Icon As...</source>
        <translation>حفظ الأيقونة باسم...</translation>
    </message>
</context>
<context>
    <name>frmImageViewer</name>
    <message>
        <source>Image Viewer</source>
        <translation>عارض الصور</translation>
    </message>
    <message>
        <source>Drive %1 is not ready.</source>
        <translation>محرك الأقراص %1 غير جاهز.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>تعذر عرض %1: %2</translation>
    </message>
    <message>
        <source>Unable To Display </source>
        <translation>تعذر عرض </translation>
    </message>
    <message>
        <source> As Background: This Desktop Has No Background Setting To Change</source>
        <translation> كخلفية: لا يحتوي سطح المكتب هذا على إعداد خلفية يمكن تغييره</translation>
    </message>
    <message>
        <source>Error In Properties Window</source>
        <translation>خطأ في نافذة الخصائص</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Loop SlideShow</source>
        <translation>تكرار عرض الشرائح</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ملاءمة للنافذة</translation>
    </message>
    <message>
        <source>&amp;Slide Show</source>
        <translation>&amp;عرض الشرائح</translation>
    </message>
    <message>
        <source>&amp;End SlideShow</source>
        <translation>&amp;إنهاء عرض الشرائح</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>خصائص الملف</translation>
    </message>
    <message>
        <source>Display As Background</source>
        <translation>عرض كخلفية</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>File Pattern</source>
        <translation>نمط الملفات</translation>
    </message>
</context>
<context>
    <name>frmMoveFile</name>
    <message>
        <source>Move File</source>
        <translation>نقل الملف</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>Drive </source>
        <translation>محرك الأقراص </translation>
    </message>
    <message>
        <source> is not ready.</source>
        <translation> غير جاهز.</translation>
    </message>
    <message>
        <source>Move These %1 Files To Directory: </source>
        <translation>نقل هذه الملفات وعددها %1 إلى الدليل: </translation>
    </message>
    <message>
        <source>Move File: </source>
        <translation>نقل الملف: </translation>
    </message>
    <message>
        <source> To Directory: </source>
        <translation> إلى الدليل: </translation>
    </message>
    <message>
        <source>These %1 Files</source>
        <translation>هذه الملفات وعددها %1</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>الملف: </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Move </source>
        <translation>هل تريد بالتأكيد نقل </translation>
    </message>
    <message>
        <source>  TO  </source>
        <translation>  إلى  </translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>نسخ الملف</translation>
    </message>
    <message>
        <source>Copy These %1 Files To Directory: </source>
        <translation>نسخ هذه الملفات وعددها %1 إلى الدليل: </translation>
    </message>
    <message>
        <source>Copy File: </source>
        <translation>نسخ الملف: </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Copy </source>
        <translation>هل تريد بالتأكيد نسخ </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tamsel-quillon: not a local folder: </source>
        <translation>tamsel-quillon: ليس مجلدًا محليًا: </translation>
    </message>
</context>
<context>
    <name>tq::ButtonBar</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>نقل الملف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>إفراغ سلة المحذوفات</translation>
    </message>
    <message>
        <source>Back Folder</source>
        <translation>المجلد السابق</translation>
    </message>
    <message>
        <source>Forward Folder</source>
        <translation>المجلد التالي</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>فرز تصاعدي</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>فرز تنازلي</translation>
    </message>
    <message>
        <source>Extract Icon</source>
        <translation>استخراج أيقونة</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>عارض الصور</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>المفكرة</translation>
    </message>
    <message>
        <source>MS Paint</source>
        <translation>الرسام</translation>
    </message>
    <message>
        <source>Wordpad</source>
        <translation>WordPad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
</context>
<context>
    <name>tq::FolderView</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>tq::PropertiesSheet</name>
    <message>
        <source> Properties</source>
        <translation> – خصائص</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>يحتوي:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>تاريخ الإنشاء:</translation>
    </message>
    <message>
        <source>(not kept)</source>
        <translation>(غير محفوظ)</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>تاريخ التعديل:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>تاريخ الوصول:</translation>
    </message>
    <message>
        <source>&amp;Read-only</source>
        <translation>&amp;للقراءة فقط</translation>
    </message>
    <message>
        <source>H&amp;idden</source>
        <translation>&amp;مخفي</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;أرشيف</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>السمات:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>المالك:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>المجموعة:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>الأذونات:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;تطبيق</translation>
    </message>
    <message>
        <source> Item (</source>
        <translation> عنصر (</translation>
    </message>
    <message>
        <source> Items (</source>
        <translation> عناصر (</translation>
    </message>
    <message>
        <source> could not be read</source>
        <translation> تعذرت قراءتها</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
</context>
<context>
    <name>tq::StatusPanels</name>
    <message>
        <source>Free Bytes: </source>
        <translation>البايتات المتاحة: </translation>
    </message>
    <message>
        <source>Number Of Files:</source>
        <translation>عدد الملفات:</translation>
    </message>
    <message>
        <source>Selected   Bytes</source>
        <translation>المحدد   بايت</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>التاريخ والوقت:</translation>
    </message>
</context>
<context>
    <name>tq::archive::frmUnZip</name>
    <message>
        <source>: Nothing Extracted to </source>
        <translation>: لم يُستخرج شيء إلى </translation>
    </message>
    <message>
        <source>, The Extraction Was Cancelled</source>
        <translation>، تم إلغاء الاستخراج</translation>
    </message>
    <message>
        <source> File(s) Extracted to </source>
        <translation> ملف مستخرج إلى </translation>
    </message>
    <message>
        <source>, The Rest Was Cancelled:</source>
        <translation>، تم إلغاء الباقي:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... And </source>
        <translation><byte value="xd"/>
... و </translation>
    </message>
    <message>
        <source> More</source>
        <translation> أخرى</translation>
    </message>
    <message>
        <source>UnZip File</source>
        <translation>فك ضغط ملف</translation>
    </message>
    <message>
        <source>Keep folders</source>
        <translation>الاحتفاظ بالمجلدات</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;تم</translation>
    </message>
    <message>
        <source>Unzip File: </source>
        <translation>فك ضغط الملف: </translation>
    </message>
    <message>
        <source> To Folder:</source>
        <translation> إلى المجلد:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source> Extracted Successfully to </source>
        <translation> تم فك ضغطه بنجاح إلى </translation>
    </message>
</context>
<context>
    <name>tq::archive::frmZip</name>
    <message>
        <source>Zip Files</source>
        <translation>ضغط الملفات</translation>
    </message>
    <message>
        <source>Double Click On The Files You Want To Compile:</source>
        <translation>انقر نقرًا مزدوجًا على الملفات التي تريد تجميعها:</translation>
    </message>
    <message>
        <source>Click On The Files You Want To Remove From The Combo List</source>
        <translation>انقر على الملفات التي تريد إزالتها من القائمة</translation>
    </message>
    <message>
        <source>Zip Name:</source>
        <translation>اسم ملف Zip:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>&amp;Add Selected Files</source>
        <translation>&amp;إضافة الملفات المحددة</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Add </source>
        <translation>هل تريد بالتأكيد إضافة </translation>
    </message>
    <message>
        <source> To The Zipfile: </source>
        <translation> إلى ملف Zip: </translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>إضافة ملف</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Remove The File: </source>
        <translation>هل تريد بالتأكيد إزالة الملف: </translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>إزالة الملف</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
    <message>
        <source>Enter The Name Of The ZipFile</source>
        <translation>أدخل اسم ملف Zip</translation>
    </message>
    <message>
        <source>Enter Zipfile Name</source>
        <translation>إدخال اسم ملف Zip</translation>
    </message>
    <message>
        <source>Input Some Files First, Then Continue</source>
        <translation>أضف بعض الملفات أولًا ثم تابع</translation>
    </message>
    <message>
        <source>Input Files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Files To Zip</source>
        <translation>الملفات المراد ضغطها</translation>
    </message>
</context>
<context>
    <name>tq::controls::DirListBox</name>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
</context>
<context>
    <name>tq::controls::DriveListBox</name>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
</context>
<context>
    <name>tq::controls::FileListBox</name>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
</context>
<context>
    <name>tq::find::FindResults</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>In Folder</source>
        <translation>في المجلد</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
</context>
<context>
    <name>tq::find::frmFilters</name>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Show ONLY The Following Files</source>
        <translation>إظهار الملفات التالية فقط</translation>
    </message>
    <message>
        <source>Display In File List</source>
        <translation>العرض في قائمة الملفات</translation>
    </message>
    <message>
        <source>Fil&amp;es And Folders</source>
        <translation>&amp;الملفات والمجلدات</translation>
    </message>
    <message>
        <source>&amp;Files Only</source>
        <translation>الملفات &amp;فقط</translation>
    </message>
    <message>
        <source>F&amp;olders Only</source>
        <translation>&amp;المجلدات فقط</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>File Pattern</source>
        <translation>نمط الملفات</translation>
    </message>
</context>
<context>
    <name>tq::find::frmFind</name>
    <message>
        <source>Find File</source>
        <translation>البحث عن ملف</translation>
    </message>
    <message>
        <source>Finding Files Named </source>
        <translation>جارٍ البحث عن الملفات المسماة </translation>
    </message>
    <message>
        <source> Files Named </source>
        <translation> ملفات باسم </translation>
    </message>
    <message>
        <source> DONE!!</source>
        <translation> تم!!</translation>
    </message>
    <message>
        <source>Named</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;بحث</translation>
    </message>
    <message>
        <source>&amp;Look in</source>
        <translation>البحث &amp;في</translation>
    </message>
    <message>
        <source>the root of the current drive</source>
        <translation>جذر محرك الأقراص الحالي</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>بحث &amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Text inside</source>
        <translation>&amp;النص داخل الملف</translation>
    </message>
    <message>
        <source>any file, whatever it holds</source>
        <translation>أي ملف، أيًا كان محتواه</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>إظهار في &amp;المجلد</translation>
    </message>
    <message>
        <source>Files Found</source>
        <translation>الملفات التي عُثر عليها</translation>
    </message>
</context>
<context>
    <name>tq::frmAbout</name>
    <message>
        <source>About Tamsel Quillon</source>
        <translation>حول Tamsel Quillon</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>الإصدار </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation>&amp;النظام</translation>
    </message>
</context>
<context>
    <name>tq::frmCreateShortcut</name>
    <message>
        <source>Create Shortcut</source>
        <translation>إنشاء اختصار</translation>
    </message>
    <message>
        <source>Path and File Name For Shortcut:</source>
        <translation>المسار واسم الملف للاختصار:</translation>
    </message>
    <message>
        <source>Enter Name For Shortcut:</source>
        <translation>أدخل اسمًا للاختصار:</translation>
    </message>
    <message>
        <source>Enter Directory For Shortcut To Be Created Or Browse:</source>
        <translation>أدخل الدليل الذي سيُنشأ فيه الاختصار أو استعرض:</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>وصول سريع</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;سطح المكتب</translation>
    </message>
    <message>
        <source>&amp;Start Menu</source>
        <translation>&amp;قائمة ابدأ</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;البرامج</translation>
    </message>
    <message>
        <source>Quick Launch Bar</source>
        <translation>التشغيل السريع</translation>
    </message>
    <message>
        <source>S&amp;tartup</source>
        <translation>بدء &amp;التشغيل</translation>
    </message>
    <message>
        <source>&amp;Accessories</source>
        <translation>&amp;الملحقات</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation>&amp;المفضلة</translation>
    </message>
    <message>
        <source>&amp;Create Shortcut</source>
        <translation>&amp;إنشاء اختصار</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;إعادة تعيين</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Path Not Found<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>المسار غير موجود<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Select a folder for Shortcut</source>
        <translation>اختر مجلدًا للاختصار</translation>
    </message>
    <message>
        <source>Please enter a Shortcut Name. Eg... Notepad</source>
        <translation>الرجاء إدخال اسم للاختصار. مثال... المفكرة</translation>
    </message>
    <message>
        <source>Please enter a Directory to create you new shortcut in.<byte value="xd"/>
<byte value="xd"/>
Eg... C:\Windows\Desktop</source>
        <translation>الرجاء إدخال دليل لإنشاء الاختصار الجديد فيه.<byte value="xd"/>
<byte value="xd"/>
مثال... C:\Windows\Desktop</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>استعراض المجلدات</translation>
    </message>
</context>
<context>
    <name>tq::frmFileManager</name>
    <message>
        <source>0 Selected</source>
        <translation>0 محدد</translation>
    </message>
    <message>
        <source> 0 Bytes</source>
        <translation> 0 بايت</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
</context>
<context>
    <name>tq::frmRun</name>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Enter The Location Of The  File You Wish To Run, Or Click On Browse To Locate File:</source>
        <translation>أدخل موقع الملف الذي تريد تشغيله، أو انقر فوق استعراض لتحديد موقعه:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;استعراض</translation>
    </message>
    <message>
        <source>Browse For File</source>
        <translation>استعراض بحثًا عن ملف</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|</source>
        <translation>كل الملفات (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>tq::frmWindowsOptions</name>
    <message>
        <source>Windows Options</source>
        <translation>خيارات Windows</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>شاشة التوقف</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>دقة الشاشة</translation>
    </message>
    <message>
        <source>Enable ScreenSaver</source>
        <translation>تمكين شاشة التوقف</translation>
    </message>
    <message>
        <source>Disable ScreenSaver</source>
        <translation>تعطيل شاشة التوقف</translation>
    </message>
    <message>
        <source>Activate Screen Saver</source>
        <translation>تشغيل شاشة التوقف</translation>
    </message>
    <message>
        <source>ScreenSaver (Enabled-Disabled)</source>
        <translation>شاشة التوقف (ممكّنة-معطّلة)</translation>
    </message>
    <message>
        <source>Minimize ALL Windows</source>
        <translation>تصغير كل النوافذ</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>إظهار أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>إخفاء أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>إظهار شريط المهام</translation>
    </message>
    <message>
        <source>Hide Taskbar</source>
        <translation>إخفاء شريط المهام</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>اسم الحاسوب</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>OS Platform</source>
        <translation>نظام التشغيل</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>إصدار نظام التشغيل</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>التحديث</translation>
    </message>
    <message>
        <source>CPU Make</source>
        <translation>الشركة المصنعة للمعالج</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Registered User</source>
        <translation>المستخدم المسجل</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>المؤسسة</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>معرّف المنتج</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>ScreenSaver Is Enabled</source>
        <translation>شاشة التوقف ممكّنة</translation>
    </message>
    <message>
        <source>ScreenSaver Is Disabled</source>
        <translation>شاشة التوقف معطّلة</translation>
    </message>
    <message>
        <source>Unable To Start The Screen Saver: No Screen Saver Is Running On This Desktop</source>
        <translation>تعذر تشغيل شاشة التوقف: لا توجد شاشة توقف تعمل على سطح المكتب هذا</translation>
    </message>
    <message>
        <source>This Change Will Not Take Effect Until You Reboot. Reboot Now?</source>
        <translation>لن يسري هذا التغيير حتى تعيد التشغيل. إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Error Changing Resolution</source>
        <translation>خطأ في تغيير الدقة</translation>
    </message>
</context>
<context>
    <name>tq::jobs::JobProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 من %2 ملف</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;إيقاف مؤقت</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;استئناف</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>متبقٍ حوالي %1 ث</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>متبقٍ حوالي %1 د</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>متبقٍ حوالي %1 س</translation>
    </message>
</context>
<context>
    <name>tq::platform::FloppyFormatDialog</name>
    <message>
        <source>The system bus cannot be reached.</source>
        <translation>تعذر الوصول إلى ناقل النظام.</translation>
    </message>
    <message>
        <source>Format </source>
        <translation>تهيئة </translation>
    </message>
    <message>
        <source>&amp;Quick format</source>
        <translation>تهيئة &amp;سريعة</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;ابدأ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>Volume &amp;label:</source>
        <translation>&amp;تسمية وحدة التخزين:</translation>
    </message>
    <message>
        <source>Formatting will erase ALL data on this disk.</source>
        <translation>ستؤدي التهيئة إلى مسح كل البيانات الموجودة على هذا القرص.</translation>
    </message>
    <message>
        <source>Formatting...</source>
        <translation>جارٍ التهيئة...</translation>
    </message>
    <message>
        <source>Format complete.</source>
        <translation>اكتملت التهيئة.</translation>
    </message>
    <message>
        <source>The format did not complete: </source>
        <translation>لم تكتمل التهيئة: </translation>
    </message>
</context>
</TS>
