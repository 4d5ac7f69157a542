<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>C&amp;oller</translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
