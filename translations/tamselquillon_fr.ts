<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BarCommands</name>
    <message>
        <source>Web Browser</source>
        <translation>navigateur Web</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>éditeur de texte</translation>
    </message>
    <message>
        <source>Paint Program</source>
        <translation>programme de dessin</translation>
    </message>
    <message>
        <source>Word Processor</source>
        <translation>traitement de texte</translation>
    </message>
    <message>
        <source>Unable To Start %1: No %2 Is Installed</source>
        <translation>Impossible de démarrer %1 : aucun %2 n&apos;est installé</translation>
    </message>
</context>
<context>
    <name>CDriveInfo</name>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> To</translation>
    </message>
    <message>
        <source>No Root Directory</source>
        <translation>Aucun répertoire racine</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>CD-ROM</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>RAM Disk</source>
        <translation>Disque RAM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> octet</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> octets</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> octets)</translation>
    </message>
</context>
<context>
    <name>CGUnzipFiles</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
</context>
<context>
    <name>CGZipFiles</name>
    <message>
        <source>File is already in Zip List</source>
        <translation>Le fichier figure déjà dans la liste Zip</translation>
    </message>
    <message>
        <source>File is not in Zip List</source>
        <translation>Le fichier ne figure pas dans la liste Zip</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice en dehors de la plage</translation>
    </message>
</context>
<context>
    <name>DeleteCommands</name>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Delete File: </source>
        <translation>Voulez-vous vraiment supprimer le fichier : </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Delete These %1 Files?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 fichiers ?</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
</context>
<context>
    <name>DirectoryListing</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Ext:</source>
        <translation>Ext. :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Attr:</source>
        <translation>Attr. :</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dossier de fichiers</translation>
    </message>
    <message>
        <source>Original Location</source>
        <translation>Emplacement d&apos;origine</translation>
    </message>
    <message>
        <source>Date Deleted</source>
        <translation>Date de suppression</translation>
    </message>
</context>
<context>
    <name>DiskInfo</name>
    <message>
        <source> Free)</source>
        <translation> libres)</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Mode d&apos;accès au fichier incorrect</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Trop de fichiers</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Disque non prêt</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>Impossible de renommer vers un autre lecteur</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source> File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>FindJob</name>
    <message>
        <source>Find File</source>
        <translation>Rechercher un fichier</translation>
    </message>
</context>
<context>
    <name>FolderReading</name>
    <message>
        <source>Reading </source>
        <translation>Lecture de </translation>
    </message>
</context>
<context>
    <name>FolderSizeJob</name>
    <message>
        <source>Counting %1</source>
        <translation>Comptage de %1</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <source>Insert Disk In A:\ First then Continue</source>
        <translation>Insérez d&apos;abord un disque dans A:\, puis continuez</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
</context>
<context>
    <name>ImagingCommands</name>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
</context>
<context>
    <name>LinuxDesktop</name>
    <message>
        <source>This Wayland desktop offers no screen saver that a program can start. Use the desktop&apos;s own lock or screen saver settings.</source>
        <translation>Ce bureau Wayland n&apos;offre aucun écran de veille qu&apos;un programme puisse lancer. Utilisez le verrouillage ou les paramètres d&apos;écran de veille du bureau.</translation>
    </message>
    <message>
        <source>Minimizing all windows needs an X11 session: Wayland lets no program minimize the windows of others.</source>
        <translation>Réduire toutes les fenêtres nécessite une session X11 : Wayland ne permet à aucun programme de réduire les fenêtres des autres.</translation>
    </message>
    <message>
        <source>Display modes can be changed here in an X11 session only. Under Wayland, use the desktop&apos;s display settings.</source>
        <translation>Les modes d&apos;affichage ne peuvent être changés ici que dans une session X11. Sous Wayland, utilisez les paramètres d&apos;affichage du bureau.</translation>
    </message>
</context>
<context>
    <name>LinuxPrinter</name>
    <message>
        <source>Printer error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>LinuxShell</name>
    <message>
        <source>Confirm File Delete</source>
        <translation>Confirmer la suppression du fichier</translation>
    </message>
    <message>
        <source>Confirm Multiple File Delete</source>
        <translation>Confirmer la suppression de plusieurs fichiers</translation>
    </message>
    <message>
        <source>Error Deleting File or Folder</source>
        <translation>Erreur lors de la suppression du fichier ou du dossier</translation>
    </message>
    <message>
        <source>Error Moving File or Folder</source>
        <translation>Erreur lors du déplacement du fichier ou du dossier</translation>
    </message>
    <message>
        <source>Cannot find the specified file.

Make sure you specify the correct path and filename.</source>
        <translation>Le fichier spécifié est introuvable.

Vérifiez que vous avez indiqué le chemin et le nom de fichier corrects.</translation>
    </message>
    <message>
        <source>Access is denied.

Make sure the disk is not full or write-protected and that the file is not currently in use.</source>
        <translation>Accès refusé.

Vérifiez que le disque n&apos;est pas plein ou protégé en écriture et que le fichier n&apos;est pas en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Cannot move %1: %2</source>
        <translation>Impossible de déplacer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Are you sure you want to send &quot;%1&quot; to the Recycle Bin?</source>
        <translation>Voulez-vous vraiment placer « %1 » dans la corbeille ?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer définitivement « %1 » ?</translation>
    </message>
    <message>
        <source>Are you sure you want to send these %1 items to the Recycle Bin?</source>
        <translation>Voulez-vous vraiment placer ces %1 éléments dans la corbeille ?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete these %1 items?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ces %1 éléments ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the Recycle Bin. Do you want to delete it permanently?</source>
        <translation>« %1 » ne peut pas être placé dans la corbeille. Voulez-vous le supprimer définitivement ?</translation>
    </message>
    <message>
        <source>This folder already contains a file named &quot;%1&quot;.

Would you like to replace the existing file?</source>
        <translation>Ce dossier contient déjà un fichier nommé « %1 ».

Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Confirm File Replace</source>
        <translation>Confirmer le remplacement du fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all items in the Recycle Bin?</source>
        <translation>Voulez-vous vraiment supprimer définitivement tous les éléments de la corbeille ?</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de configuration</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
</context>
<context>
    <name>MenuTree</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;Shortcut</source>
        <translation>&amp;Raccourci</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;Déplacer vers</translation>
    </message>
    <message>
        <source>&amp;Copy To</source>
        <translation>&amp;Copier vers</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>F&amp;older</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Exécuter</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>Folder List</source>
        <translation>Liste des dossiers</translation>
    </message>
    <message>
        <source>R&amp;estart Computer</source>
        <translation>Redé&amp;marrer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Shut Down Computer</source>
        <translation>&amp;Arrêter l&apos;ordinateur</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>&amp;Filters</source>
        <translation>&amp;Filtres</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>A&amp;ller</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Save Settings Now</source>
        <translation>&amp;Enregistrer les paramètres maintenant</translation>
    </message>
    <message>
        <source>S&amp;ave Settings On Exit</source>
        <translation>Enregistrer les paramètres en &amp;quittant</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Launch Bar</source>
        <translation>Barre de &amp;lancement</translation>
    </message>
    <message>
        <source>View Windows Options</source>
        <translation>Afficher les options de Windows</translation>
    </message>
    <message>
        <source>Checkboxes</source>
        <translation>Cases à cocher</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activées</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivées</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Croissant</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Décroissant</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ou&amp;tils</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Register OCX</source>
        <translation>&amp;Inscrire un OCX</translation>
    </message>
    <message>
        <source>&amp;UnRegister OCX</source>
        <translation>&amp;Désinscrire un OCX</translation>
    </message>
    <message>
        <source>&amp;Extract Icon From File</source>
        <translation>E&amp;xtraire l&apos;icône d&apos;un fichier</translation>
    </message>
    <message>
        <source>F&amp;ormat Disk</source>
        <translation>&amp;Formater le disque</translation>
    </message>
    <message>
        <source>R&amp;ecycle Bin</source>
        <translation>&amp;Corbeille</translation>
    </message>
    <message>
        <source>&amp;Empty Recycle Bin</source>
        <translation>&amp;Vider la corbeille</translation>
    </message>
    <message>
        <source>&amp;Image Viewer</source>
        <translation>&amp;Visionneuse d&apos;images</translation>
    </message>
    <message>
        <source>Open MS Dos Window</source>
        <translation>Ouvrir une fenêtre MS-DOS</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>&amp;Rename File</source>
        <translation>&amp;Renommer le fichier</translation>
    </message>
    <message>
        <source>&amp;Delete File</source>
        <translation>&amp;Supprimer le fichier</translation>
    </message>
    <message>
        <source>&amp;Move File To...</source>
        <translation>&amp;Déplacer le fichier vers...</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Compresser (Zip)</translation>
    </message>
    <message>
        <source>UnZip</source>
        <translation>Décompresser (Zip)</translation>
    </message>
    <message>
        <source>&amp;Print File List</source>
        <translation>&amp;Imprimer la liste des fichiers</translation>
    </message>
    <message>
        <source>&amp;Invert All</source>
        <translation>Inv&amp;erser la sélection</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>CheckBoxes</source>
        <translation>Cases à cocher</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Créer un raccourci</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Permanetly Delete</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>No Program Is Set To Open </source>
        <translation>Aucun programme n&apos;est défini pour ouvrir </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error In Properties Window</source>
        <translation>Erreur dans la fenêtre des propriétés</translation>
    </message>
</context>
<context>
    <name>PcxDecoder</name>
    <message>
        <source>not a PCX picture</source>
        <translation>ce n&apos;est pas une image PCX</translation>
    </message>
    <message>
        <source>the picture is damaged</source>
        <translation>l&apos;image est endommagée</translation>
    </message>
    <message>
        <source>this kind of PCX picture is not supported</source>
        <translation>ce type d&apos;image PCX n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>the picture is larger than 128 megapixels</source>
        <translation>l&apos;image dépasse 128 mégapixels</translation>
    </message>
    <message>
        <source>the file holds less data than its header describes</source>
        <translation>le fichier contient moins de données que ne l&apos;indique son en-tête</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>mémoire insuffisante pour l&apos;image</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>the picture is too large to show: %1 x %2 pixels take %3 MB, more than the %4 MB a picture may take</source>
        <translation>l&apos;image est trop grande pour être affichée : %1 x %2 pixels occupent %3 Mo, plus que les %4 Mo qu&apos;une image peut occuper</translation>
    </message>
    <message>
        <source>the file is not a picture this viewer knows</source>
        <translation>le fichier n&apos;est pas une image que cette visionneuse connaît</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>    Path Of:  </source>
        <translation>    Chemin de :  </translation>
    </message>
    <message>
        <source>No Printer Is Available, The File List Was Not Printed</source>
        <translation>Aucune imprimante n&apos;est disponible, la liste des fichiers n&apos;a pas été imprimée</translation>
    </message>
    <message>
        <source>Done!!</source>
        <translation>Terminé !!</translation>
    </message>
    <message>
        <source>No Printer Is Available, The Folder List Was Not Printed</source>
        <translation>Aucune imprimante n&apos;est disponible, la liste des dossiers n&apos;a pas été imprimée</translation>
    </message>
</context>
<context>
    <name>PropertiesFacts</name>
    <message>
        <source> File, </source>
        <translation> fichier, </translation>
    </message>
    <message>
        <source> Files, </source>
        <translation> fichiers, </translation>
    </message>
    <message>
        <source> Folder</source>
        <translation> dossier</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> dossiers</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>System Folder</source>
        <translation>Dossier système</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disque local</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dossier de fichiers</translation>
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
        <translation>Entrez le nouveau nom de </translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Type the name of the new folder</source>
        <translation>Tapez le nom du nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Move These %1 Files To Directory:</source>
        <translation>Déplacer ces %1 fichiers vers le dossier :</translation>
    </message>
    <message>
        <source>Move File: </source>
        <translation>Déplacer le fichier : </translation>
    </message>
    <message>
        <source> To Directory:</source>
        <translation> vers le dossier :</translation>
    </message>
    <message>
        <source>Copy These %1 Files To Directory:</source>
        <translation>Copier ces %1 fichiers vers le dossier :</translation>
    </message>
    <message>
        <source>Copy File: </source>
        <translation>Copier le fichier : </translation>
    </message>
</context>
<context>
    <name>RestoreCommands</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>%1 already exists.

Replace it with the item from the Recycle Bin (what is there goes to the Recycle Bin), skip this item, or keep both?</source>
        <translation>%1 existe déjà.

Le remplacer par l&apos;élément de la Corbeille (l&apos;existant va dans la Corbeille), ignorer cet élément ou conserver les deux ?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Conserver les deux</translation>
    </message>
    <message>
        <source>Do this for &amp;all</source>
        <translation>Appliquer à &amp;tous</translation>
    </message>
</context>
<context>
    <name>ShortcutMaker</name>
    <message>
        <source>Unable to create shortcut for </source>
        <translation>Impossible de créer un raccourci pour </translation>
    </message>
</context>
<context>
    <name>StartPicture</name>
    <message>
        <source>Image Viewer</source>
        <translation>Visionneuse d&apos;images</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source> bytes</source>
        <translation> octets</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source> Selected  </source>
        <translation> sélectionné(s)  </translation>
    </message>
    <message>
        <source> Bytes</source>
        <translation> octets</translation>
    </message>
</context>
<context>
    <name>SystemCommands</name>
    <message>
        <source>Are You Sure You Want To Restart The Computer?</source>
        <translation>Voulez-vous vraiment redémarrer l&apos;ordinateur ?</translation>
    </message>
    <message>
        <source>Restart Computer</source>
        <translation>Redémarrer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Shut Down The Computer?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;ordinateur ?</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Arrêter l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Will Not Format Any Drive Except A:\</source>
        <translation>Aucun lecteur autre que A:\ ne sera formaté</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Unable To Open A Terminal: No Terminal Is Installed</source>
        <translation>Impossible d&apos;ouvrir un terminal : aucun terminal n&apos;est installé</translation>
    </message>
</context>
<context>
    <name>SystemFacts</name>
    <message>
        <source>OS System: Microsoft Windows &apos;98</source>
        <translation>Système : Microsoft Windows &apos;98</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows &apos;95</source>
        <translation>Système : Microsoft Windows &apos;95</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows NT</source>
        <translation>Système : Microsoft Windows NT</translation>
    </message>
    <message>
        <source>OS System: Microsoft Windows 2000</source>
        <translation>Système : Microsoft Windows 2000</translation>
    </message>
    <message>
        <source>OS System: </source>
        <translation>Système : </translation>
    </message>
    <message>
        <source>OS Version: %1.%2.%3</source>
        <translation>Version du système : %1.%2.%3</translation>
    </message>
    <message>
        <source>Update: </source>
        <translation>Mise à jour : </translation>
    </message>
    <message>
        <source>Organization: </source>
        <translation>Organisation : </translation>
    </message>
    <message>
        <source>Registered User: </source>
        <translation>Utilisateur enregistré : </translation>
    </message>
    <message>
        <source>Product ID#: </source>
        <translation>N° d&apos;identification du produit : </translation>
    </message>
    <message>
        <source>CPU Make: </source>
        <translation>Fabricant du processeur : </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modèle : </translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>Vitesse : </translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Computer User Name: </source>
        <translation>Nom d&apos;utilisateur : </translation>
    </message>
    <message>
        <source>Computer Name: </source>
        <translation>Nom de l&apos;ordinateur : </translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>TransferJob</name>
    <message>
        <source>Moving</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>TransferQuestions</name>
    <message>
        <source>modified %1</source>
        <translation>modifié le %1</translation>
    </message>
    <message>
        <source>%1 bytes, modified %2</source>
        <translation>%1 octets, modifié le %2</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The folder %1 already holds a folder named &quot;%2&quot;.

Replace merges the two: files of the same name inside are asked for one by one.</source>
        <translation>Le dossier %1 contient déjà un dossier nommé « %2 ».

Remplacer fusionne les deux : pour les fichiers de même nom qu&apos;ils contiennent, la question est posée un par un.</translation>
    </message>
    <message>
        <source>The folder %1 already holds &quot;%2&quot;.

There: %3
New: %4</source>
        <translation>Le dossier %1 contient déjà « %2 ».

Existant : %3
Nouveau : %4</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Conserver les deux</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Do this for &amp;all</source>
        <translation>Appliquer à &amp;tous</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved.

Error: %2. %3</source>
        <translation>« %1 » n&apos;a pas pu être déplacé.

Erreur : %2. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied.

Error: %2. %3</source>
        <translation>« %1 » n&apos;a pas pu être copié.

Erreur : %2. %3</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>Ré&amp;essayer</translation>
    </message>
    <message>
        <source>Skip &amp;all errors</source>
        <translation>Ignorer &amp;toutes les erreurs</translation>
    </message>
    <message>
        <source>The folder %1 cannot be moved into itself.</source>
        <translation>Le dossier %1 ne peut pas être déplacé dans lui-même.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied into itself.</source>
        <translation>Le dossier %1 ne peut pas être copié dans lui-même.</translation>
    </message>
</context>
<context>
    <name>TreeConstruction</name>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de configuration</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Invalid key</source>
        <translation>Clé non valide</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Not everything could be undone:</source>
        <translation>Tout n&apos;a pas pu être annulé :</translation>
    </message>
    <message>
        <source>Not everything could be redone:</source>
        <translation>Tout n&apos;a pas pu être rétabli :</translation>
    </message>
</context>
<context>
    <name>UndoReplay</name>
    <message>
        <source>%1 is not there any more.</source>
        <translation>%1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 has changed since, so it is left as it is.</source>
        <translation>%1 a changé depuis ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 is not in the Recycle Bin any more.</source>
        <translation>%1 n&apos;est plus dans la corbeille.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2 exists now.</source>
        <translation>%1 ne peut pas être remis en place : %2 existe désormais.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>%1 was not sent to the Recycle Bin.</source>
        <translation>%1 n&apos;a pas été placé dans la corbeille.</translation>
    </message>
    <message>
        <source>%1 is not removed: it is no longer empty.</source>
        <translation>%1 n&apos;est pas supprimé : il n&apos;est plus vide.</translation>
    </message>
    <message>
        <source>%1 cannot be put back: another file or folder has that name now.</source>
        <translation>%1 ne peut pas être remis en place : un autre fichier ou dossier porte désormais ce nom.</translation>
    </message>
</context>
<context>
    <name>UnzipDriver</name>
    <message>
        <source>Overwrite </source>
        <translation>Remplacer </translation>
    </message>
    <message>
        <source>VBUnZip32 - File Already Exists!</source>
        <translation>VBUnZip32 - Le fichier existe déjà !</translation>
    </message>
    <message>
        <source>The Password Was Wrong. Please Enter The Password!</source>
        <translation>Le mot de passe est incorrect. Veuillez entrer le mot de passe !</translation>
    </message>
    <message>
        <source>Please Enter The Password!</source>
        <translation>Veuillez entrer le mot de passe !</translation>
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
        <translation>Total : %1 fichier(s)</translation>
    </message>
</context>
<context>
    <name>ZipCells</name>
    <message>
        <source>Stored (None)</source>
        <translation>Stocké (aucune)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>ZipDriver</name>
    <message>
        <source>Overwrite </source>
        <translation>Remplacer </translation>
    </message>
    <message>
        <source>VBZip32 - File Already Exists!</source>
        <translation>VBZip32 - Le fichier existe déjà !</translation>
    </message>
</context>
<context>
    <name>ZipListing</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Ext</source>
        <translation>Ext.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Compr.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>Chiffré</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
</context>
<context>
    <name>ZipRows</name>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>frmCreateShortcut</name>
    <message>
        <source>A filename cannot contain any of the following characters:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Un nom de fichier ne peut contenir aucun des caractères suivants :<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>frmExtractIcon</name>
    <message>
        <source>Icon Resources (*.ico;*.exe;*.dll)|*.ico;*.exe;*.dll|All files|*.*</source>
        <translation>Ressources d&apos;icônes (*.ico;*.exe;*.dll)|*.ico;*.exe;*.dll|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Bitmap Image (*.bmp)|*.bmp</source>
        <translation>Image bitmap (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Extract Icon</source>
        <translation>Extraire l&apos;icône</translation>
    </message>
    <message>
        <source>&amp;Extract Icon</source>
        <translation>&amp;Extraire l&apos;icône</translation>
    </message>
    <message>
        <source>&amp;Save Icon</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Locate File To Extract Icon</source>
        <translation>Rechercher le fichier dont extraire l&apos;icône</translation>
    </message>
    <message>
        <source>Sorry, No Icon Available.</source>
        <translation>Désolé, aucune icône disponible.</translation>
    </message>
    <message>
        <source>Save Icon As...</source>
        <translation>Enregistrer l&apos;icône sous...</translation>
    </message>
</context>
<context>
    <name>frmImageViewer</name>
    <message>
        <source>Image Viewer</source>
        <translation>Visionneuse d&apos;images</translation>
    </message>
    <message>
        <source>Drive %1 is not ready.</source>
        <translation>Le lecteur %1 n&apos;est pas prêt.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Impossible d&apos;afficher %1 : %2</translation>
    </message>
    <message>
        <source>Unable To Display </source>
        <translation>Impossible d&apos;afficher </translation>
    </message>
    <message>
        <source> As Background: This Desktop Has No Background Setting To Change</source>
        <translation> comme arrière-plan : ce bureau n&apos;a aucun paramètre d&apos;arrière-plan à modifier</translation>
    </message>
    <message>
        <source>Error In Properties Window</source>
        <translation>Erreur dans la fenêtre des propriétés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Loop SlideShow</source>
        <translation>Diaporama en boucle</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Slide Show</source>
        <translation>&amp;Diaporama</translation>
    </message>
    <message>
        <source>&amp;End SlideShow</source>
        <translation>&amp;Terminer le diaporama</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>Display As Background</source>
        <translation>Afficher comme arrière-plan</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>File Pattern</source>
        <translation>Modèle de fichier</translation>
    </message>
</context>
<context>
    <name>frmMoveFile</name>
    <message>
        <source>Move File</source>
        <translation>Déplacer le fichier</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Drive </source>
        <translation>Le lecteur </translation>
    </message>
    <message>
        <source> is not ready.</source>
        <translation> n&apos;est pas prêt.</translation>
    </message>
    <message>
        <source>Move These %1 Files To Directory: </source>
        <translation>Déplacer ces %1 fichiers vers le dossier : </translation>
    </message>
    <message>
        <source>Move File: </source>
        <translation>Déplacer le fichier : </translation>
    </message>
    <message>
        <source> To Directory: </source>
        <translation> vers le dossier : </translation>
    </message>
    <message>
        <source>These %1 Files</source>
        <translation>Ces %1 fichiers</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Fichier : </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Move </source>
        <translation>Voulez-vous vraiment déplacer </translation>
    </message>
    <message>
        <source>  TO  </source>
        <translation>  VERS  </translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Copy These %1 Files To Directory: </source>
        <translation>Copier ces %1 fichiers vers le dossier : </translation>
    </message>
    <message>
        <source>Copy File: </source>
        <translation>Copier le fichier : </translation>
    </message>
    <message>
        <source>Are You Sure You Want To Copy </source>
        <translation>Voulez-vous vraiment copier </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tamsel-quillon: not a local folder: </source>
        <translation>tamsel-quillon : pas un dossier local : </translation>
    </message>
</context>
<context>
    <name>tq::ButtonBar</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Move File</source>
        <translation>Déplacer le fichier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Empty Recycle Bin</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Back Folder</source>
        <translation>Dossier précédent</translation>
    </message>
    <message>
        <source>Forward Folder</source>
        <translation>Dossier suivant</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Extract Icon</source>
        <translation>Extraire l&apos;icône</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Visionneuse d&apos;images</translation>
    </message>
    <message>
        <source>Internet Explorer</source>
        <translation>Internet Explorer</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Bloc-notes</translation>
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
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>tq::FolderView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>tq::PropertiesSheet</name>
    <message>
        <source> Properties</source>
        <translation> – Propriétés</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le :</translation>
    </message>
    <message>
        <source>(not kept)</source>
        <translation>(non conservé)</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié le :</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Dernier accès :</translation>
    </message>
    <message>
        <source>&amp;Read-only</source>
        <translation>&amp;Lecture seule</translation>
    </message>
    <message>
        <source>H&amp;idden</source>
        <translation>&amp;Caché</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archive</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributs :</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Autorisations :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source> Item (</source>
        <translation> élément (</translation>
    </message>
    <message>
        <source> Items (</source>
        <translation> éléments (</translation>
    </message>
    <message>
        <source> could not be read</source>
        <translation> illisible(s)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>tq::StatusPanels</name>
    <message>
        <source>Free Bytes: </source>
        <translation>Octets libres : </translation>
    </message>
    <message>
        <source>Number Of Files:</source>
        <translation>Nombre de fichiers :</translation>
    </message>
    <message>
        <source>Selected   Bytes</source>
        <translation>Sélection   octets</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Date et heure :</translation>
    </message>
</context>
<context>
    <name>tq::archive::frmUnZip</name>
    <message>
        <source>: Nothing Extracted to </source>
        <translation> : rien n&apos;a été décompressé dans </translation>
    </message>
    <message>
        <source>, The Extraction Was Cancelled</source>
        <translation>, la décompression a été annulée</translation>
    </message>
    <message>
        <source> File(s) Extracted to </source>
        <translation> fichier(s) décompressé(s) dans </translation>
    </message>
    <message>
        <source>, The Rest Was Cancelled:</source>
        <translation>, le reste a été annulé :</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... And </source>
        <translation><byte value="xd"/>
... et </translation>
    </message>
    <message>
        <source> More</source>
        <translation> de plus</translation>
    </message>
    <message>
        <source>UnZip File</source>
        <translation>Décompresser un fichier Zip</translation>
    </message>
    <message>
        <source>Keep folders</source>
        <translation>Conserver les dossiers</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Unzip File: </source>
        <translation>Décompresser le fichier : </translation>
    </message>
    <message>
        <source> To Folder:</source>
        <translation> dans le dossier :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source> Extracted Successfully to </source>
        <translation> décompressé avec succès dans </translation>
    </message>
</context>
<context>
    <name>tq::archive::frmZip</name>
    <message>
        <source>Zip Files</source>
        <translation>Compresser des fichiers</translation>
    </message>
    <message>
        <source>Double Click On The Files You Want To Compile:</source>
        <translation>Double-cliquez sur les fichiers à rassembler :</translation>
    </message>
    <message>
        <source>Click On The Files You Want To Remove From The Combo List</source>
        <translation>Cliquez sur les fichiers à retirer de la liste</translation>
    </message>
    <message>
        <source>Zip Name:</source>
        <translation>Nom du Zip :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Add Selected Files</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Add </source>
        <translation>Voulez-vous vraiment ajouter </translation>
    </message>
    <message>
        <source> To The Zipfile: </source>
        <translation> au fichier Zip : </translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Remove The File: </source>
        <translation>Voulez-vous vraiment retirer le fichier : </translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Enter The Name Of The ZipFile</source>
        <translation>Entrez le nom du fichier Zip</translation>
    </message>
    <message>
        <source>Enter Zipfile Name</source>
        <translation>Nom du fichier Zip</translation>
    </message>
    <message>
        <source>Input Some Files First, Then Continue</source>
        <translation>Ajoutez d&apos;abord des fichiers, puis continuez</translation>
    </message>
    <message>
        <source>Input Files</source>
        <translation>Fichiers à ajouter</translation>
    </message>
    <message>
        <source>Files To Zip</source>
        <translation>Fichiers à compresser</translation>
    </message>
</context>
<context>
    <name>tq::controls::DirListBox</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>tq::controls::DriveListBox</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>tq::controls::FileListBox</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>tq::find::FindResults</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>In Folder</source>
        <translation>Dans le dossier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
</context>
<context>
    <name>tq::find::frmFilters</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Show ONLY The Following Files</source>
        <translation>Afficher UNIQUEMENT les fichiers suivants</translation>
    </message>
    <message>
        <source>Display In File List</source>
        <translation>Afficher dans la liste des fichiers</translation>
    </message>
    <message>
        <source>Fil&amp;es And Folders</source>
        <translation>&amp;Fichiers et dossiers</translation>
    </message>
    <message>
        <source>&amp;Files Only</source>
        <translation>Fichiers &amp;uniquement</translation>
    </message>
    <message>
        <source>F&amp;olders Only</source>
        <translation>&amp;Dossiers uniquement</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>File Pattern</source>
        <translation>Modèle de fichier</translation>
    </message>
</context>
<context>
    <name>tq::find::frmFind</name>
    <message>
        <source>Find File</source>
        <translation>Rechercher un fichier</translation>
    </message>
    <message>
        <source>Finding Files Named </source>
        <translation>Recherche des fichiers nommés </translation>
    </message>
    <message>
        <source> Files Named </source>
        <translation> fichiers nommés </translation>
    </message>
    <message>
        <source> DONE!!</source>
        <translation> TERMINÉ !!</translation>
    </message>
    <message>
        <source>Named</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Look in</source>
        <translation>Re&amp;garder dans</translation>
    </message>
    <message>
        <source>the root of the current drive</source>
        <translation>la racine du lecteur actuel</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Nouvelle recherche</translation>
    </message>
    <message>
        <source>&amp;Text inside</source>
        <translation>&amp;Texte contenu</translation>
    </message>
    <message>
        <source>any file, whatever it holds</source>
        <translation>tout fichier, quel que soit son contenu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>Files Found</source>
        <translation>Fichiers trouvés</translation>
    </message>
</context>
<context>
    <name>tq::frmAbout</name>
    <message>
        <source>About Tamsel Quillon</source>
        <translation>À propos de Tamsel Quillon</translation>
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
        <translation>&amp;Système</translation>
    </message>
</context>
<context>
    <name>tq::frmCreateShortcut</name>
    <message>
        <source>Create Shortcut</source>
        <translation>Créer un raccourci</translation>
    </message>
    <message>
        <source>Path and File Name For Shortcut:</source>
        <translation>Chemin et nom de fichier du raccourci :</translation>
    </message>
    <message>
        <source>Enter Name For Shortcut:</source>
        <translation>Entrez le nom du raccourci :</translation>
    </message>
    <message>
        <source>Enter Directory For Shortcut To Be Created Or Browse:</source>
        <translation>Entrez le dossier où créer le raccourci, ou parcourez :</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Accès rapide</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Bureau</translation>
    </message>
    <message>
        <source>&amp;Start Menu</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;Programmes</translation>
    </message>
    <message>
        <source>Quick Launch Bar</source>
        <translation>Lancement rapide</translation>
    </message>
    <message>
        <source>S&amp;tartup</source>
        <translation>Dé&amp;marrage</translation>
    </message>
    <message>
        <source>&amp;Accessories</source>
        <translation>&amp;Accessoires</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation>&amp;Favoris</translation>
    </message>
    <message>
        <source>&amp;Create Shortcut</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Path Not Found<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Chemin introuvable<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Select a folder for Shortcut</source>
        <translation>Sélectionnez un dossier pour le raccourci</translation>
    </message>
    <message>
        <source>Please enter a Shortcut Name. Eg... Notepad</source>
        <translation>Veuillez entrer un nom de raccourci. Ex. : Bloc-notes</translation>
    </message>
    <message>
        <source>Please enter a Directory to create you new shortcut in.<byte value="xd"/>
<byte value="xd"/>
Eg... C:\Windows\Desktop</source>
        <translation>Veuillez entrer un dossier dans lequel créer le nouveau raccourci.<byte value="xd"/>
<byte value="xd"/>
Ex. : C:\Windows\Desktop</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Parcourir les dossiers</translation>
    </message>
</context>
<context>
    <name>tq::frmFileManager</name>
    <message>
        <source>0 Selected</source>
        <translation>0 sélectionné</translation>
    </message>
    <message>
        <source> 0 Bytes</source>
        <translation> 0 octet</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>tq::frmRun</name>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Enter The Location Of The  File You Wish To Run, Or Click On Browse To Locate File:</source>
        <translation>Entrez l&apos;emplacement du fichier à exécuter, ou cliquez sur Parcourir pour le rechercher :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Browse For File</source>
        <translation>Rechercher un fichier</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|</source>
        <translation>Tous les fichiers (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>tq::frmWindowsOptions</name>
    <message>
        <source>Windows Options</source>
        <translation>Options de Windows</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Écran de veille</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Résolution de l&apos;écran</translation>
    </message>
    <message>
        <source>Enable ScreenSaver</source>
        <translation>Activer l&apos;écran de veille</translation>
    </message>
    <message>
        <source>Disable ScreenSaver</source>
        <translation>Désactiver l&apos;écran de veille</translation>
    </message>
    <message>
        <source>Activate Screen Saver</source>
        <translation>Lancer l&apos;écran de veille</translation>
    </message>
    <message>
        <source>ScreenSaver (Enabled-Disabled)</source>
        <translation>Écran de veille (activé-désactivé)</translation>
    </message>
    <message>
        <source>Minimize ALL Windows</source>
        <translation>Réduire TOUTES les fenêtres</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Afficher les icônes du bureau</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Masquer les icônes du bureau</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>Afficher la barre des tâches</translation>
    </message>
    <message>
        <source>Hide Taskbar</source>
        <translation>Masquer la barre des tâches</translation>
    </message>
    <message>
        <source>Computer Name</source>
        <translation>Nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>OS Platform</source>
        <translation>Plateforme du système</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Version du système</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>CPU Make</source>
        <translation>Fabricant du processeur</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Registered User</source>
        <translation>Utilisateur enregistré</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID du produit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>ScreenSaver Is Enabled</source>
        <translation>L&apos;écran de veille est activé</translation>
    </message>
    <message>
        <source>ScreenSaver Is Disabled</source>
        <translation>L&apos;écran de veille est désactivé</translation>
    </message>
    <message>
        <source>Unable To Start The Screen Saver: No Screen Saver Is Running On This Desktop</source>
        <translation>Impossible de lancer l&apos;écran de veille : aucun écran de veille ne fonctionne sur ce bureau</translation>
    </message>
    <message>
        <source>This Change Will Not Take Effect Until You Reboot. Reboot Now?</source>
        <translation>Cette modification ne prendra effet qu&apos;après un redémarrage. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Error Changing Resolution</source>
        <translation>Erreur lors du changement de résolution</translation>
    </message>
</context>
<context>
    <name>tq::jobs::JobProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 fichiers sur %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>environ %1 h restantes</translation>
    </message>
</context>
<context>
    <name>tq::platform::FloppyFormatDialog</name>
    <message>
        <source>The system bus cannot be reached.</source>
        <translation>Le bus système est inaccessible.</translation>
    </message>
    <message>
        <source>Format </source>
        <translation>Formater </translation>
    </message>
    <message>
        <source>&amp;Quick format</source>
        <translation>Formatage &amp;rapide</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Volume &amp;label:</source>
        <translation>Nom de &amp;volume :</translation>
    </message>
    <message>
        <source>Formatting will erase ALL data on this disk.</source>
        <translation>Le formatage effacera TOUTES les données de ce disque.</translation>
    </message>
    <message>
        <source>Formatting...</source>
        <translation>Formatage en cours...</translation>
    </message>
    <message>
        <source>Format complete.</source>
        <translation>Formatage terminé.</translation>
    </message>
    <message>
        <source>The format did not complete: </source>
        <translation>Le formatage n&apos;a pas abouti : </translation>
    </message>
</context>
</TS>
