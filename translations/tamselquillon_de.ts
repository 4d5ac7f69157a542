<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BarCommands</name>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Paint Program</source>
        <translation>Malprogramm</translation>
    </message>
    <message>
        <source>Word Processor</source>
        <translation>Textverarbeitung</translation>
    </message>
    <message>
        <source>Unable To Start %1: No %2 Is Installed</source>
        <translation>%1 kann nicht gestartet werden: %2 ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>CDriveInfo</name>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>No Root Directory</source>
        <translation>Kein Stammverzeichnis</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Wechseldatenträger</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Netzlaufwerk</translation>
    </message>
    <message>
        <source>CD-ROM</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>RAM Disk</source>
        <translation>RAM-Disk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> Byte</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> Bytes</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> Bytes)</translation>
    </message>
</context>
<context>
    <name>CGUnzipFiles</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
</context>
<context>
    <name>CGZipFiles</name>
    <message>
        <source>File is already in Zip List</source>
        <translation>Die Datei ist bereits in der Zip-Liste</translation>
    </message>
    <message>
        <source>File is not in Zip List</source>
        <translation>Die Datei ist nicht in der Zip-Liste</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>DeleteCommands</name>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Delete File: </source>
        <translation>Möchten Sie die Datei wirklich löschen: </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Delete These %1 Files?</source>
        <translation>Möchten Sie diese %1 Dateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
</context>
<context>
    <name>DirectoryListing</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ext:</source>
        <translation>Erw.:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Attr:</source>
        <translation>Attr.:</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dateiordner</translation>
    </message>
    <message>
        <source>Original Location</source>
        <translation>Ursprünglicher Ort</translation>
    </message>
    <message>
        <source>Date Deleted</source>
        <translation>Gelöscht am</translation>
    </message>
</context>
<context>
    <name>DiskInfo</name>
    <message>
        <source> Free)</source>
        <translation> frei)</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Falscher Dateimodus</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Eingabe hinter Dateiende</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Zu viele Dateien</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Datenträger nicht bereit</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>Umbenennen auf ein anderes Laufwerk nicht möglich</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source> File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>FindJob</name>
    <message>
        <source>Find File</source>
        <translation>Datei suchen</translation>
    </message>
</context>
<context>
    <name>FolderReading</name>
    <message>
        <source>Reading </source>
        <translation>Wird gelesen: </translation>
    </message>
</context>
<context>
    <name>FolderSizeJob</name>
    <message>
        <source>Counting %1</source>
        <translation>%1 wird gezählt</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Insert Disk In A:\ First then Continue</source>
        <translation>Legen Sie zuerst einen Datenträger in A:\ ein und fahren Sie dann fort</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
</context>
<context>
    <name>ImagingCommands</name>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
</context>
<context>
    <name>LinuxDesktop</name>
    <message>
        <source>This Wayland desktop offers no screen saver that a program can start. Use the desktop&apos;s own lock or screen saver settings.</source>
        <translation>Dieser Wayland-Desktop bietet keinen Bildschirmschoner, den ein Programm starten kann. Verwenden Sie die Sperre oder die Bildschirmschoner-Einstellungen des Desktops.</translation>
    </message>
    <message>
        <source>Minimizing all windows needs an X11 session: Wayland lets no program minimize the windows of others.</source>
        <translation>Zum Minimieren aller Fenster ist eine X11-Sitzung nötig: Unter Wayland darf kein Programm die Fenster anderer minimieren.</translation>
    </message>
    <message>
        <source>Display modes can be changed here in an X11 session only. Under Wayland, use the desktop&apos;s display settings.</source>
        <translation>Die Anzeigemodi lassen sich hier nur in einer X11-Sitzung ändern. Verwenden Sie unter Wayland die Anzeigeeinstellungen des Desktops.</translation>
    </message>
</context>
<context>
    <name>LinuxPrinter</name>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Confirm File Delete</source>
        <translation>Löschen der Datei bestätigen</translation>
    </message>
    <message>
        <source>Confirm Multiple File Delete</source>
        <translation>Löschen mehrerer Dateien bestätigen</translation>
    </message>
    <message>
        <source>Error Deleting File or Folder</source>
        <translation>Fehler beim Löschen der Datei oder des Ordners</translation>
    </message>
    <message>
        <source>Error Moving File or Folder</source>
        <translation>Fehler beim Verschieben der Datei oder des Ordners</translation>
    </message>
    <message>
        <source>Cannot find the specified file.

Make sure you specify the correct path and filename.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.

Stellen Sie sicher, dass Sie den richtigen Pfad und Dateinamen angeben.</translation>
    </message>
    <message>
        <source>Access is denied.

Make sure the disk is not full or write-protected and that the file is not currently in use.</source>
        <translation>Zugriff verweigert.

Stellen Sie sicher, dass der Datenträger nicht voll oder schreibgeschützt ist und dass die Datei nicht gerade verwendet wird.</translation>
    </message>
    <message>
        <source>Cannot move %1: %2</source>
        <translation>%1 kann nicht verschoben werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to send &quot;%1&quot; to the Recycle Bin?</source>
        <translation>Möchten Sie „%1“ wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to send these %1 items to the Recycle Bin?</source>
        <translation>Möchten Sie diese %1 Elemente wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Möchten Sie diese %1 Elemente wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the Recycle Bin. Do you want to delete it permanently?</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden. Möchten Sie es endgültig löschen?</translation>
    </message>
    <message>
        <source>This folder already contains a file named &quot;%1&quot;.

Would you like to replace the existing file?</source>
        <translation>Dieser Ordner enthält bereits eine Datei namens „%1“.

Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Confirm File Replace</source>
        <translation>Ersetzen der Datei bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all items in the Recycle Bin?</source>
        <translation>Möchten Sie wirklich alle Elemente im Papierkorb endgültig löschen?</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Systemsteuerung</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
</context>
<context>
    <name>MenuTree</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;Shortcut</source>
        <translation>&amp;Verknüpfung</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
    <message>
        <source>&amp;Copy To</source>
        <translation>&amp;Kopieren nach</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>F&amp;older</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Folder List</source>
        <translation>Ordnerliste</translation>
    </message>
    <message>
        <source>R&amp;estart Computer</source>
        <translation>Computer neu &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Shut Down Computer</source>
        <translation>Computer &amp;herunterfahren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Anordnen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>&amp;Filters</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Save Settings Now</source>
        <translation>Einstellungen &amp;jetzt speichern</translation>
    </message>
    <message>
        <source>S&amp;ave Settings On Exit</source>
        <translation>Einstellungen beim &amp;Beenden speichern</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;Launch Bar</source>
        <translation>Sc&amp;hnellstartleiste</translation>
    </message>
    <message>
        <source>View Windows Options</source>
        <translation>Windows-Optionen anzeigen</translation>
    </message>
    <message>
        <source>Checkboxes</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitternetz</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>Absteige&amp;nd</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Register OCX</source>
        <translation>OCX &amp;registrieren</translation>
    </message>
    <message>
        <source>&amp;UnRegister OCX</source>
        <translation>OCX-Registrierung &amp;aufheben</translation>
    </message>
    <message>
        <source>&amp;Extract Icon From File</source>
        <translation>Symbol aus Datei &amp;extrahieren</translation>
    </message>
    <message>
        <source>F&amp;ormat Disk</source>
        <translation>Datenträger &amp;formatieren</translation>
    </message>
    <message>
        <source>R&amp;ecycle Bin</source>
        <translation>&amp;Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Empty Recycle Bin</source>
        <translation>Papierkorb &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Image Viewer</source>
        <translation>&amp;Bildbetrachter</translation>
    </message>
    <message>
        <source>Open MS Dos Window</source>
        <translation>MS-DOS-Fenster öffnen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>&amp;Rename File</source>
        <translation>Datei &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete File</source>
        <translation>Datei &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Move File To...</source>
        <translation>Datei &amp;verschieben nach...</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Zip-Archiv erstellen</translation>
    </message>
    <message>
        <source>UnZip</source>
        <translation>Zip-Archiv entpacken</translation>
    </message>
    <message>
        <source>&amp;Print File List</source>
        <translation>Dateiliste &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Invert All</source>
        <translation>Auswahl umk&amp;ehren</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>CheckBoxes</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Permanetly Delete</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>E&amp;infügen</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>No Program Is Set To Open </source>
        <translation>Es ist kein Programm festgelegt zum Öffnen von </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error In Properties Window</source>
        <translation>Fehler im Eigenschaftenfenster</translation>
    </message>
</context>
<context>
    <name>PcxDecoder</name>
    <message>
        <source>not a PCX picture</source>
        <translation>kein PCX-Bild</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>das Bild ist beschädigt</translation>
    </message>
    <message>
        <source>this kind of PCX picture is not supported</source>
        <translation>diese Art von PCX-Bild wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the picture is larger than 128 megapixels</source>
        <translation>das Bild ist größer als 128 Megapixel</translation>
    </message>
    <message>
        <source>the file holds less data than its header describes</source>
        <translation>die Datei enthält weniger Daten, als ihr Kopf angibt</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>nicht genug Speicher für das Bild</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>the picture is too large to show: %1 x %2 pixels take %3 MB, more than the %4 MB a picture may take</source>
        <translation>das Bild ist zu groß zum Anzeigen: %1 x %2 Pixel belegen %3 MB, mehr als die %4 MB, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>the file is not a picture this viewer knows</source>
        <translation>die Datei ist kein Bild, das dieser Betrachter kennt</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>    Path Of:  </source>
        <translation>    Pfad von:  </translation>
    </message>
    <message>
        <source>No Printer Is Available, The File List Was Not Printed</source>
        <translation>Kein Drucker verfügbar, die Dateiliste wurde nicht gedruckt</translation>
    </message>
    <message>
        <source>Done!!</source>
        <translation>Fertig!!</translation>
    </message>
    <message>
        <source>No Printer Is Available, The Folder List Was Not Printed</source>
        <translation>Kein Drucker verfügbar, die Ordnerliste wurde nicht gedruckt</translation>
    </message>
</context>
<context>
    <name>PropertiesFacts</name>
    <message>
        <source> File, </source>
        <translation> Datei, </translation>
    </message>
    <message>
        <source> Files, </source>
        <translation> Dateien, </translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> Ordner</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> Ordner</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>Systemordner</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Lokaler Datenträger</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dateiordner</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RenameCommands</name>
    <message>
        <source>Enter The New Name For </source>
        <translation>Geben Sie den neuen Namen ein für </translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Type the name of the new folder</source>
        <translation>Geben Sie den Namen des neuen Ordners ein</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Move These %1 Files To Directory:</source>
        <translation>Diese %1 Dateien in folgenden Ordner verschieben:</translation>
    </message>
    <message>
        <source>Move File: </source>
        <translation>Datei verschieben: </translation>
    </message>
    <message>
        <source> To Directory:</source>
        <translation> in folgenden Ordner:</translation>
    </message>
    <message>
        <source>Copy These %1 Files To Directory:</source>
        <translation>Diese %1 Dateien in folgenden Ordner kopieren:</translation>
    </message>
    <message>
        <source>Copy File: </source>
        <translation>Datei kopieren: </translation>
    </message>
</context>
<context>
    <name>RestoreCommands</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 already exists.

Replace it with the item from the Recycle Bin (what is there goes to the Recycle Bin), skip this item, or keep both?</source>
        <translation>%1 ist bereits vorhanden.

Durch das Element aus dem Papierkorb ersetzen (das Vorhandene kommt in den Papierkorb), dieses Element überspringen oder beide behalten?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>Do this for &amp;all</source>
        <translation>Für &amp;alle übernehmen</translation>
    </message>
</context>
<context>
    <name>ShortcutMaker</name>
    <message>
        <source>Unable to create shortcut for </source>
        <translation>Verknüpfung kann nicht erstellt werden für </translation>
    </message>
</context>
<context>
    <name>StartPicture</name>
    <message>
        <source>Image Viewer</source>
        <translation>Bildbetrachter</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source> bytes</source>
        <translation> Bytes</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> Selected  </source>
        <translation> ausgewählt  </translation>
    </message>
    <message>
        <source> Bytes</source>
        <translation> Bytes</translation>
    </message>
</context>
<context>
    <name>SystemCommands</name>
    <message>
        <source>Are You Sure You Want To Restart The Computer?</source>
        <translation>Möchten Sie den Computer wirklich neu starten?</translation>
    </message>
    <message>
        <source>Restart Computer</source>
        <translation>Computer neu starten</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Shut Down The Computer?</source>
        <translation>Möchten Sie den Computer wirklich herunterfahren?</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>Will Not Format Any Drive Except A:\</source>
        <translation>Es wird kein anderes Laufwerk als A:\ formatiert</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Unable To Open A Terminal: No Terminal Is Installed</source>
        <translation>Es kann kein Terminal geöffnet werden: Es ist kein Terminal installiert</translation>
    </message>
</context>
<context>
    <name>SystemFacts</name>
    <message>
        <source>OS System: Microsoft Windows &apos;98</source>
        <translation>Betriebssystem: Microsoft Windows &apos;98</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows &apos;95</source>
        <translation>Betriebssystem: Microsoft Windows &apos;95</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows NT</source>
        <translation>Betriebssystem: Microsoft Windows NT</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows 2000</source>
        <translation>Betriebssystem: Microsoft Windows 2000</translation>
    </message>
    <message>
        <source>OS System: </source>
        <translation>Betriebssystem: </translation>
    </message>
    <message>
        <source>OS Version: %1.%2.%3</source>
        <translation>Betriebssystemversion: %1.%2.%3</translation>
    </message>
    <message>
        <source>Update: </source>
        <translation>Update: </translation>
    </message>
    <message>
        <source>Organization: </source>
        <translation>Organisation: </translation>
    </message>
    <message>
        <source>Registered User: </source>
        <translation>Registrierter Benutzer: </translation>
    </message>
    <message>
        <source>Product ID#: </source>
        <translation>Produkt-ID: </translation>
    </message>
    <message>
        <source>CPU Make: </source>
        <translation>CPU-Hersteller: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modell: </translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>Geschwindigkeit: </translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Computer User Name: </source>
        <translation>Benutzername: </translation>
    </message>
    <message>
        <source>Computer Name: </source>
        <translation>Computername: </translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TransferJob</name>
    <message>
        <source>Moving</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TransferQuestions</name>
    <message>
        <source>modified %1</source>
        <translation>geändert am %1</translation>
    </message>
    <message>
        <source>%1 bytes, modified %2</source>
        <translation>%1 Bytes, geändert am %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The folder %1 already holds a folder named &quot;%2&quot;.

Replace merges the two: files of the same name inside are asked for one by one.</source>
        <translation>Der Ordner %1 enthält bereits einen Ordner namens „%2“.

„Ersetzen“ führt beide zusammen: Bei gleichnamigen Dateien darin wird einzeln nachgefragt.</translation>
    </message>
    <message>
        <source>The folder %1 already holds &quot;%2&quot;.

There: %3
New: %4</source>
        <translation>Der Ordner %1 enthält bereits „%2“.

Vorhanden: %3
Neu: %4</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Do this for &amp;all</source>
        <translation>Für &amp;alle übernehmen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved.

Error: %2. %3</source>
        <translation>„%1“ konnte nicht verschoben werden.

Fehler: %2. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied.

Error: %2. %3</source>
        <translation>„%1“ konnte nicht kopiert werden.

Fehler: %2. %3</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Skip &amp;all errors</source>
        <translation>&amp;Alle Fehler überspringen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be moved into itself.</source>
        <translation>Der Ordner %1 kann nicht in sich selbst verschoben werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>Der Ordner %1 kann nicht in sich selbst kopiert werden.</translation>
    </message>
</context>
<context>
    <name>TreeConstruction</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Systemsteuerung</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Invalid key</source>
        <translation>Ungültiger Schlüssel</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Not everything could be undone:</source>
        <translation>Nicht alles konnte rückgängig gemacht werden:</translation>
    </message>
    <message>
        <source>Not everything could be redone:</source>
        <translation>Nicht alles konnte wiederholt werden:</translation>
    </message>
</context>
<context>
    <name>UndoReplay</name>
    <message>
        <source>%1 is not there any more.</source>
        <translation>%1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>%1 has changed since, so it is left as it is.</source>
        <translation>%1 wurde seitdem geändert und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>%1 is not in the Recycle Bin any more.</source>
        <translation>%1 ist nicht mehr im Papierkorb.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2 exists now.</source>
        <translation>%1 kann nicht zurückgelegt werden: %2 ist inzwischen vorhanden.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 was not sent to the Recycle Bin.</source>
        <translation>%1 wurde nicht in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1 is not removed: it is no longer empty.</source>
        <translation>%1 wird nicht entfernt: Der Ordner ist nicht mehr leer.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: another file or folder has that name now.</source>
        <translation>%1 kann nicht zurückgelegt werden: Eine andere Datei oder ein anderer Ordner trägt inzwischen diesen Namen.</translation>
    </message>
</context>
<context>
    <name>UnzipDriver</name>
    <message>
        <source>Overwrite </source>
        <translation>Soll folgende Datei überschrieben werden: </translation>
    </message>
    <message>
        <source>VBUnZip32 - File Already Exists!</source>
        <translation>VBUnZip32 - Datei existiert bereits!</translation>
    </message>
    <message>
        <source>The Password Was Wrong. Please Enter The Password!</source>
        <translation>Das Kennwort war falsch. Bitte geben Sie das Kennwort ein!</translation>
    </message>
    <message>
        <source>Please Enter The Password!</source>
        <translation>Bitte geben Sie das Kennwort ein!</translation>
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
        <translation>Insgesamt: %1 Datei(en)</translation>
    </message>
</context>
<context>
    <name>ZipCells</name>
    <message>
        <source>Stored (None)</source>
        <translation>Gespeichert (keine)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>ZipDriver</name>
    <message>
        <source>Overwrite </source>
        <translation>Soll folgende Datei überschrieben werden: </translation>
    </message>
    <message>
        <source>VBZip32 - File Already Exists!</source>
        <translation>VBZip32 - Datei existiert bereits!</translation>
    </message>
</context>
<context>
    <name>ZipListing</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ext</source>
        <translation>Erw.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Kompr.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>ZipRows</name>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>frmCreateShortcut</name>
    <message>
        <source>A filename cannot contain any of the following characters:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Ein Dateiname darf keines der folgenden Zeichen enthalten:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>frmExtractIcon</name>
    <message>
        <source>Icon Resources (*.ico;*.exe;*.dll)|*.ico;*.exe;*.dll|All files|*.*</source>
        <translation>Symbolressourcen (*.ico;*.exe;*.dll)|*.ico;*.exe;*.dll|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Bitmap Image (*.bmp)|*.bmp</source>
        <translation>Bitmap-Bild (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Extract Icon</source>
        <translation>Symbol extrahieren</translation>
    </message>
    <message>
        <source>&amp;Extract Icon</source>
        <translation>&amp;Extrahieren</translation>
    </message>
    <message>
        <source>&amp;Save Icon</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Locate File To Extract Icon</source>
        <translation>Datei zum Extrahieren des Symbols suchen</translation>
    </message>
    <message>
        <source>Sorry, No Icon Available.</source>
        <translation>Leider ist kein Symbol vorhanden.</translation>
    </message>
    <message>
        <source>Save Icon As...</source>
        <translation>Symbol speichern unter...</translation>
    </message>
</context>
<context>
    <name>frmImageViewer</name>
    <message>
        <source>Image Viewer</source>
        <translation>Bildbetrachter</translation>
    </message>
    <message>
        <source>Drive %1 is not ready.</source>
        <translation>Laufwerk %1 ist nicht bereit.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>%1 kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>Unable To Display </source>
        <translation>Kann </translation>
    </message>
    <message>
        <source> As Background: This Desktop Has No Background Setting To Change</source>
        <translation> nicht als Hintergrund anzeigen: Dieser Desktop hat keine Hintergrundeinstellung, die sich ändern ließe</translation>
    </message>
    <message>
        <source>Error In Properties Window</source>
        <translation>Fehler im Eigenschaftenfenster</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Loop SlideShow</source>
        <translation>Diashow wiederholen</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Slide Show</source>
        <translation>&amp;Diashow</translation>
    </message>
    <message>
        <source>&amp;End SlideShow</source>
        <translation>Diashow &amp;beenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Display As Background</source>
        <translation>Als Hintergrund anzeigen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>File Pattern</source>
        <translation>Dateimuster</translation>
    </message>
</context>
<context>
    <name>frmMoveFile</name>
    <message>
        <source>Move File</source>
        <translation>Datei verschieben</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Drive </source>
        <translation>Laufwerk </translation>
    </message>
    <message>
        <source> is not ready.</source>
        <translation> ist nicht bereit.</translation>
    </message>
    <message>
        <source>Move These %1 Files To Directory: </source>
        <translation>Diese %1 Dateien in folgenden Ordner verschieben: </translation>
    </message>
    <message>
        <source>Move File: </source>
        <translation>Datei verschieben: </translation>
    </message>
    <message>
        <source> To Directory: </source>
        <translation> in folgenden Ordner: </translation>
    </message>
    <message>
        <source>These %1 Files</source>
        <translation>Diese %1 Dateien</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Move </source>
        <translation>Möchten Sie Folgendes wirklich verschieben: </translation>
    </message>
    <message>
        <source>  TO  </source>
        <translation>  NACH  </translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Copy These %1 Files To Directory: </source>
        <translation>Diese %1 Dateien in folgenden Ordner kopieren: </translation>
    </message>
    <message>
        <source>Copy File: </source>
        <translation>Datei kopieren: </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Copy </source>
        <translation>Möchten Sie Folgendes wirklich kopieren: </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tamsel-quillon: not a local folder: </source>
        <translation>tamsel-quillon: kein lokaler Ordner: </translation>
    </message>
</context>
<context>
    <name>tq::ButtonBar</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Datei verschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Back Folder</source>
        <translation>Vorheriger Ordner</translation>
    </message>
    <message>
        <source>Forward Folder</source>
        <translation>Nächster Ordner</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Extract Icon</source>
        <translation>Symbol extrahieren</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Bildbetrachter</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>MS Paint</source>
        <translation>MS Paint</translation>
    </message>
    <message>
        <source>Wordpad</source>
        <translation>WordPad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>tq::FolderView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>tq::PropertiesSheet</name>
    <message>
        <source> Properties</source>
        <translation> – Eigenschaften</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>(not kept)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Letzter Zugriff:</translation>
    </message>
    <message>
        <source>&amp;Read-only</source>
        <translation>&amp;Schreibgeschützt</translation>
    </message>
    <message>
        <source>H&amp;idden</source>
        <translation>&amp;Versteckt</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archiv</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source> Item (</source>
        <translation> Element (</translation>
    </message>
    <message>
        <source> Items (</source>
        <translation> Elemente (</translation>
    </message>
    <message>
        <source> could not be read</source>
        <translation> nicht lesbar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>tq::StatusPanels</name>
    <message>
        <source>Free Bytes: </source>
        <translation>Freie Bytes: </translation>
    </message>
    <message>
        <source>Number Of Files:</source>
        <translation>Anzahl der Dateien:</translation>
    </message>
    <message>
        <source>Selected   Bytes</source>
        <translation>Ausgewählt   Bytes</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Datum und Uhrzeit:</translation>
    </message>
</context>
<context>
    <name>tq::archive::frmUnZip</name>
    <message>
        <source>UnZip File</source>
        <translation>Zip-Datei entpacken</translation>
    </message>
    <message>
        <source>Keep folders</source>
        <translation>Ordner beibehalten</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Unzip File: </source>
        <translation>Zip-Datei entpacken: </translation>
    </message>
    <message>
        <source> To Folder:</source>
        <translation> in Ordner:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> Extracted Successfully to </source>
        <translation> erfolgreich entpackt nach </translation>
    </message>
    <message>
        <source>: Nothing Extracted to </source>
        <translation>: Nichts entpackt nach </translation>
    </message>
    <message>
        <source>, The Extraction Was Cancelled</source>
        <translation>, das Entpacken wurde abgebrochen</translation>
    </message>
    <message>
        <source> File(s) Extracted to </source>
        <translation> Datei(en) entpackt nach </translation>
    </message>
    <message>
        <source>, The Rest Was Cancelled:</source>
        <translation>, der Rest wurde abgebrochen:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... And </source>
        <translation><byte value="xd"/>
... und </translation>
    </message>
    <message>
        <source> More</source>
        <translation> weitere</translation>
    </message>
</context>
<context>
    <name>tq::archive::frmZip</name>
    <message>
        <source>Zip Files</source>
        <translation>Dateien zippen</translation>
    </message>
    <message>
        <source>Double Click On The Files You Want To Compile:</source>
        <translation>Doppelklicken Sie auf die gewünschten Dateien:</translation>
    </message>
    <message>
        <source>Click On The Files You Want To Remove From The Combo List</source>
        <translation>Klicken Sie auf die Dateien, die Sie aus der Liste entfernen möchten</translation>
    </message>
    <message>
        <source>Zip Name:</source>
        <translation>Zip-Name:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add Selected Files</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Add </source>
        <translation>Möchten Sie </translation>
    </message>
    <message>
        <source> To The Zipfile: </source>
        <translation> wirklich zur Zip-Datei hinzufügen: </translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Remove The File: </source>
        <translation>Möchten Sie die Datei wirklich entfernen: </translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Enter The Name Of The ZipFile</source>
        <translation>Geben Sie den Namen der Zip-Datei ein</translation>
    </message>
    <message>
        <source>Enter Zipfile Name</source>
        <translation>Zip-Dateinamen eingeben</translation>
    </message>
    <message>
        <source>Input Some Files First, Then Continue</source>
        <translation>Fügen Sie zuerst Dateien hinzu und fahren Sie dann fort</translation>
    </message>
    <message>
        <source>Input Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Files To Zip</source>
        <translation>Zu packende Dateien</translation>
    </message>
</context>
<context>
    <name>tq::controls::DirListBox</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>tq::controls::DriveListBox</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>tq::controls::FileListBox</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>tq::find::FindResults</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>In Folder</source>
        <translation>Im Ordner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
</context>
<context>
    <name>tq::find::frmFilters</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Show ONLY The Following Files</source>
        <translation>NUR folgende Dateien anzeigen</translation>
    </message>
    <message>
        <source>Display In File List</source>
        <translation>In der Dateiliste anzeigen</translation>
    </message>
    <message>
        <source>Fil&amp;es And Folders</source>
        <translation>&amp;Dateien und Ordner</translation>
    </message>
    <message>
        <source>&amp;Files Only</source>
        <translation>Nur D&amp;ateien</translation>
    </message>
    <message>
        <source>F&amp;olders Only</source>
        <translation>Nur &amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>File Pattern</source>
        <translation>Dateimuster</translation>
    </message>
</context>
<context>
    <name>tq::find::frmFind</name>
    <message>
        <source>Find File</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>Finding Files Named </source>
        <translation>Suche nach Dateien namens </translation>
    </message>
    <message>
        <source> Files Named </source>
        <translation> Dateien namens </translation>
    </message>
    <message>
        <source> DONE!!</source>
        <translation> FERTIG!!</translation>
    </message>
    <message>
        <source>Named</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Look in</source>
        <translation>Suchen &amp;in</translation>
    </message>
    <message>
        <source>the root of the current drive</source>
        <translation>Stammordner des aktuellen Laufwerks</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Neue Suche</translation>
    </message>
    <message>
        <source>&amp;Text inside</source>
        <translation>&amp;Text im Inhalt</translation>
    </message>
    <message>
        <source>any file, whatever it holds</source>
        <translation>jede Datei, gleich welchen Inhalts</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sc&amp;hließen</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Im &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <source>Files Found</source>
        <translation>Gefundene Dateien</translation>
    </message>
</context>
<context>
    <name>tq::frmAbout</name>
    <message>
        <source>About Tamsel Quillon</source>
        <translation>Über Tamsel Quillon</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation>&amp;Systeminfo</translation>
    </message>
</context>
<context>
    <name>tq::frmCreateShortcut</name>
    <message>
        <source>Create Shortcut</source>
        <translation>Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>Path and File Name For Shortcut:</source>
        <translation>Pfad und Dateiname für die Verknüpfung:</translation>
    </message>
    <message>
        <source>Enter Name For Shortcut:</source>
        <translation>Name für die Verknüpfung eingeben:</translation>
    </message>
    <message>
        <source>Enter Directory For Shortcut To Be Created Or Browse:</source>
        <translation>Zielordner eingeben oder durchsuchen:</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Desktop</translation>
    </message>
    <message>
        <source>&amp;Start Menu</source>
        <translation>&amp;Startmenü</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;Programme</translation>
    </message>
    <message>
        <source>Quick Launch Bar</source>
        <translation>Schnellstartleiste</translation>
    </message>
    <message>
        <source>S&amp;tartup</source>
        <translation>&amp;Autostart</translation>
    </message>
    <message>
        <source>&amp;Accessories</source>
        <translation>Zube&amp;hör</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;Create Shortcut</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Path Not Found<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Pfad nicht gefunden<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Select a folder for Shortcut</source>
        <translation>Ordner für die Verknüpfung auswählen</translation>
    </message>
    <message>
        <source>Please enter a Shortcut Name. Eg... Notepad</source>
        <translation>Bitte geben Sie einen Namen für die Verknüpfung ein. Z. B. ... Editor</translation>
    </message>
    <message>
        <source>Please enter a Directory to create you new shortcut in.<byte value="xd"/>
<byte value="xd"/>
Eg... C:\Windows\Desktop</source>
        <translation>Bitte geben Sie einen Ordner ein, in dem die neue Verknüpfung erstellt werden soll.<byte value="xd"/>
<byte value="xd"/>
Z. B. ... C:\Windows\Desktop</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Ordner suchen</translation>
    </message>
</context>
<context>
    <name>tq::frmFileManager</name>
    <message>
        <source>0 Selected</source>
        <translation>0 ausgewählt</translation>
    </message>
    <message>
        <source> 0 Bytes</source>
        <translation> 0 Bytes</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>tq::frmRun</name>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Enter The Location Of The  File You Wish To Run, Or Click On Browse To Locate File:</source>
        <translation>Geben Sie die auszuführende Datei ein, oder suchen Sie sie mit „Durchsuchen“:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>Browse For File</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|</source>
        <translation>Alle Dateien (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>tq::frmWindowsOptions</name>
    <message>
        <source>Windows Options</source>
        <translation>Windows-Optionen</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Bildschirmauflösung</translation>
    </message>
    <message>
        <source>Enable ScreenSaver</source>
        <translation>Bildschirmschoner aktivieren</translation>
    </message>
    <message>
        <source>Disable ScreenSaver</source>
        <translation>Bildschirmschoner deaktivieren</translation>
    </message>
    <message>
        <source>Activate Screen Saver</source>
        <translation>Bildschirmschoner starten</translation>
    </message>
    <message>
        <source>ScreenSaver (Enabled-Disabled)</source>
        <translation>Bildschirmschoner (aktiviert-deaktiviert)</translation>
    </message>
    <message>
        <source>Minimize ALL Windows</source>
        <translation>ALLE Fenster minimieren</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Desktopsymbole anzeigen</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Desktopsymbole ausblenden</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>Taskleiste anzeigen</translation>
    </message>
    <message>
        <source>Hide Taskbar</source>
        <translation>Taskleiste ausblenden</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>OS Platform</source>
        <translation>Betriebssystemplattform</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Betriebssystemversion</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>CPU Make</source>
        <translation>CPU-Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Registered User</source>
        <translation>Registrierter Benutzer</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>ScreenSaver Is Enabled</source>
        <translation>Bildschirmschoner ist aktiviert</translation>
    </message>
    <message>
        <source>ScreenSaver Is Disabled</source>
        <translation>Bildschirmschoner ist deaktiviert</translation>
    </message>
    <message>
        <source>Unable To Start The Screen Saver: No Screen Saver Is Running On This Desktop</source>
        <translation>Der Bildschirmschoner kann nicht gestartet werden: Auf diesem Desktop läuft kein Bildschirmschoner</translation>
    </message>
    <message>
        <source>This Change Will Not Take Effect Until You Reboot. Reboot Now?</source>
        <translation>Diese Änderung wird erst nach einem Neustart wirksam. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Error Changing Resolution</source>
        <translation>Fehler beim Ändern der Auflösung</translation>
    </message>
</context>
<context>
    <name>tq::jobs::JobProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 von %2 Dateien</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>noch etwa %1 h</translation>
    </message>
</context>
<context>
    <name>tq::platform::FloppyFormatDialog</name>
    <message>
        <source>The system bus cannot be reached.</source>
        <translation>Der Systembus ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Format </source>
        <translation>Formatieren von </translation>
    </message>
    <message>
        <source>&amp;Quick format</source>
        <translation>&amp;Schnellformatierung</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sc&amp;hließen</translation>
    </message>
    <message>
        <source>Volume &amp;label:</source>
        <translation>Datenträger&amp;bezeichnung:</translation>
    </message>
    <message>
        <source>Formatting will erase ALL data on this disk.</source>
        <translation>Beim Formatieren werden ALLE Daten auf diesem Datenträger gelöscht.</translation>
    </message>
    <message>
        <source>Formatting...</source>
        <translation>Formatierung läuft...</translation>
    </message>
    <message>
        <source>Format complete.</source>
        <translation>Formatierung abgeschlossen.</translation>
    </message>
    <message>
        <source>The format did not complete: </source>
        <translation>Die Formatierung wurde nicht abgeschlossen: </translation>
    </message>
</context>
</TS>
