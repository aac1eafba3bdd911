<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Accessoires</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Animaux</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Art</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Bébé</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Beauté</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Affaires</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Fête</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Noël</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Cinéma</translation>
    </message>
    <message id="JPEG">
      <source>JPEG</source>
      <translation>JPEG</translation>
    </message>
    <message id="PDF">
      <source>PDF</source>
      <translation>PDF</translation>
    </message>
    <message id="PNG">
      <source>PNG</source>
      <translation>PNG</translation>
    </message>
    <message id="accessmsg">
      <source>accessmsg</source>
      <translation>Autorisez l'accès à vos photos ou à l'appareil photo dans les réglages pour ajouter une image.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Accès requis</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Bouton de l’élément</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Ajouter une photo</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Choisissez une image dans votre dossier Images ou prenez-en une nouvelle.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Créer avec l'IA</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Autoriser</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory est déjà ouvert avec le dossier de données %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Moyen</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Arrière-plan</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Arrière-plan</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Flou</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Appareil photo</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Annuler</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Partir d'une toile vierge</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Choisir une photo</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Effacer</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Vider le cache</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Vos couvertures et brouillons enregistrés, ainsi que les modèles et polices téléchargés, seront supprimés. Cette action est irréversible.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Certains éléments n’ont pas pu être supprimés. Veuillez réessayer.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Les modèles et polices téléchargés, les fichiers enregistrés et les brouillons ont été supprimés.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Couleur</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory n'utilise la caméra que pendant que vous prenez une photo pour votre création.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Autoriser l'accès à la caméra ?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory ouvre les images que vous choisissez dans votre dossier Images pour les ajouter à votre création.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Autoriser l'accès aux images ?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory enregistre vos créations exportées dans votre dossier Images.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Autoriser l'enregistrement d'images ?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Copier l’adresse</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Copier dans le presse-papiers</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Bannière de chaîne</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Créer une miniature</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Recadrer la photo</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>il ne peut pas être créé</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory ne peut pas utiliser son dossier de données %1 : %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>un fichier porte ce nom</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>rien ne peut y être écrit</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>rien ne peut y être écrit (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Supprimer</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Supprimer le brouillon ?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Ce brouillon sera supprimé définitivement. Cette action est irréversible.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Supprimer le fichier ?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Ce fichier sera définitivement retiré de Mes projets. Cette action est irréversible.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Parcourez des centaines de couvertures accrocheuses classées par catégorie et trouvez le point de départ idéal pour votre prochaine vidéo.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Modifiez les textes, les couleurs, les stickers et les arrière-plans, et disposez chaque calque exactement comme vous le souhaitez.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Enregistrez votre couverture en PNG, JPG ou PDF en haute qualité, prête à être publiée partout.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Annuler les modifications</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>OK</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>Refuser</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Ne pas enregistrer</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Télécharger</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Téléchargement…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Brouillons</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Dessin</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Modifier</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Quitter sans enregistrer</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Exporter une copie</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Enregistrer votre couverture</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Échec du téléchargement. Veuillez réessayer.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Impossible de générer l’image. Veuillez réessayer.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Impossible de charger l’image. Veuillez réessayer.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>Impossible de lire le brouillon</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>Impossible d'enregistrer le brouillon</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Brouillon non enregistré : disque plein</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Format du fichier</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Filtres</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Retourner</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Générer</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Génération…</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Bon</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Dégradé</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Image</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Images</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Ce format d’image n’est pas pris en charge. Veuillez choisir une image JPEG, PNG, GIF, BMP ou WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Langue</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Calques</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Faites glisser une ligne pour déplacer son calque. La première ligne est tout au fond.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Max</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Moyenne</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Plus d’apps</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Mes projets</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Nouveau projet</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>Suivant</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Aucun brouillon pour l’instant</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Aucun</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Aucun fichier enregistré pour l’instant</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Aucun autocollant trouvé</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>Aucune catégorie correspondante</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>OK</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacité</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Aucun programme de cet ordinateur ne peut ouvrir les pages web. Copiez l’adresse et ouvrez-la dans un navigateur :</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Aucun navigateur trouvé</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Aucun programme de cet ordinateur ne peut écrire de mail. Copiez l’adresse et écrivez-nous depuis votre messagerie :</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>Aucune messagerie trouvée</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Ouvrir avec l’app par défaut</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>Votre PDF a été enregistré dans Mes projets.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Autorisez Quillory à ajouter des images à votre photothèque pour garder une copie de votre travail.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Autorisation requise</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Photos</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Mauvais</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Populaires</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Impossible d’afficher un aperçu de ce fichier.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Politique de confidentialité</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Décrivez l'image souhaitée…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Qualité</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Noter maintenant</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Touchez un visage pour nous dire ce que vous pensez de l’app.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Vous aimez Quillory ?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Notez-nous</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Standard</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Remplacer</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>Un fichier nommé « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Remplacer le fichier ?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Toutes les modifications faites depuis l'ouverture de ce design seront perdues.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Recommencer ?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Enregistrés</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Enregistrer le brouillon</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Gardez ce design dans Mes projets et terminez-le plus tard.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Enregistrer comme brouillon ?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Non enregistré</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Le fichier n’a pas pu être écrit : le disque est plein. Libérez de l’espace et réessayez.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Le fichier n’a pas pu être écrit. Vérifiez l’espace libre et réessayez.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Rechercher des autocollants</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Rechercher des modèles</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Tout voir</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Choisir la langue</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Réglages</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Réglages</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Partager</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Passer</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Autocollant</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Autocollants</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Vos projets précédents n'ont pas pu être lus : Quillory a commencé une nouvelle liste vide. Le fichier endommagé a été conservé ici : %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Projets illisibles</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Réussi</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Votre image a été enregistrée dans Mes projets et dans vos photos.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Suggestions</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Super</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Assistance</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Prendre une photo</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Modèles</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Texte</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Couleur du texte</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Texture</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Miniature vidéo</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Choisissez un modèle qui vous plaît</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Personnalisez-le</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Exportez en un geste</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparent</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Utiliser la photo</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Aquarelle</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Très mauvais</translation>
    </message>
  </context>
</TS>
