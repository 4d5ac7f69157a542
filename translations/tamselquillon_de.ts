<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
