<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>ن&amp;سخ إلى</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة ال&amp;تسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>F&amp;older</source>
        <translation>م&amp;جلد</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;خصائص</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>ت&amp;شغيل</translation>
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
        <translation>إعادة تشغيل ال&amp;حاسوب</translation>
    </message>
    <message>
        <source>&amp;Shut Down Computer</source>
        <translation>إي&amp;قاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ت&amp;حرير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>ت&amp;راجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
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
        <translation>ل&amp;صق</translation>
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
        <translation>ا&amp;نتقال</translation>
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
        <translation>حفظ الإعدادات عند ال&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;شريط الأدوات</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط ال&amp;حالة</translation>
    </message>
    <message>
        <source>&amp;Launch Bar</source>
        <translation>شريط الت&amp;شغيل</translation>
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
        <translation>ت&amp;صاعدي</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>ت&amp;نازلي</translation>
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
        <translation>إ&amp;لغاء تسجيل OCX</translation>
    </message>
    <message>
        <source>&amp;Extract Icon From File</source>
        <translation>ا&amp;ستخراج أيقونة من ملف</translation>
    </message>
    <message>
        <source>F&amp;ormat Disk</source>
        <translation>ت&amp;هيئة القرص</translation>
    </message>
    <message>
        <source>R&amp;ecycle Bin</source>
        <translation>سلة المح&amp;ذوفات</translation>
    </message>
    <message>
        <source>&amp;Empty Recycle Bin</source>
        <translation>إ&amp;فراغ سلة المحذوفات</translation>
    </message>
    <message>
        <source>&amp;Image Viewer</source>
        <translation>عارض ال&amp;صور</translation>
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
        <translation>ت&amp;حديث</translation>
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
        <translation>تحديد ال&amp;كل</translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
</TS>
