<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Accessoires</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Tiere</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Kunst</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Baby</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Beauty</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Business</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Feier</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Weihnachten</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Kino</translation>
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
      <translation>Bitte erlaube in den Einstellungen den Zugriff auf Fotos oder Kamera, um ein Bild hinzuzufügen.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Zugriff erforderlich</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Element-Taste</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Foto hinzufügen</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Wähle ein Bild aus deinem Bilderordner oder nimm ein neues auf.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Mit KI erstellen</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Erlauben</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory läuft bereits mit dem Datenordner %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Mittel</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Hintergrund</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Hintergrund</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Weichzeichnen</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Kamera</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Mit einer leeren Fläche beginnen</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Foto auswählen</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Löschen</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Cache leeren</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Gespeicherte Cover und Entwürfe sowie heruntergeladene Vorlagen und Schriften werden gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Einige Elemente konnten nicht gelöscht werden. Bitte versuche es erneut.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Heruntergeladene Vorlagen und Schriften, gespeicherte Dateien und Entwürfe wurden gelöscht.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Farbe</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory nutzt die Kamera nur, während du ein Foto für dein Design aufnimmst.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Zugriff auf die Kamera erlauben?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory öffnet die Bilder, die du aus deinem Bilderordner wählst, und fügt sie deinem Design hinzu.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Zugriff auf Bilder erlauben?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory speichert deine exportierten Designs in deinem Bilderordner.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Speichern von Bildern erlauben?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Adresse kopieren</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Kanalbanner</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Thumbnail erstellen</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Foto zuschneiden</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>er kann nicht angelegt werden</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory kann seinen Datenordner %1 nicht verwenden: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>eine Datei trägt diesen Namen</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>in ihn kann nichts geschrieben werden</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>in ihn kann nichts geschrieben werden (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Löschen</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Entwurf löschen?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Dieser Entwurf wird endgültig gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Datei löschen?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Diese Datei wird endgültig aus „Meine Projekte“ entfernt. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Stöbere in Hunderten auffälliger Cover-Designs, nach Kategorien sortiert, und finde den perfekten Start für dein nächstes Video.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Ändere Texte, Farben, Sticker und Hintergründe und ordne jede Ebene genau so an, wie du willst.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Speichere dein Cover in hoher Qualität als PNG, JPG oder PDF – bereit zum Hochladen überall.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Änderungen verwerfen</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>Fertig</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>Nicht erlauben</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Nicht speichern</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Herunterladen</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Wird geladen …</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Entwürfe</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Zeichnen</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Bearbeiten</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Ohne Speichern beenden</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Kopie exportieren</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Cover speichern</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Download fehlgeschlagen. Bitte versuche es erneut.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Das Bild konnte nicht erstellt werden. Bitte versuche es erneut.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Das Bild konnte nicht geladen werden. Bitte versuche es erneut.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>Der Entwurf konnte nicht gelesen werden</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>Der Entwurf konnte nicht gespeichert werden</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Entwurf nicht gespeichert: Speicher voll</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Dateiformat</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Filter</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Spiegeln</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Erstellen</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Wird erstellt …</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Gut</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Verlauf</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Bild</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Bilder</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Dieses Bildformat wird nicht unterstützt. Wähle ein Bild im Format JPEG, PNG, GIF, BMP oder WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Sprache</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Ebenen</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Zieh eine Zeile, um ihre Ebene zu verschieben. Die oberste Zeile liegt ganz hinten.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Maximal</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Mittel</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Weitere Apps</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Meine Projekte</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Neues Projekt</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>Weiter</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Noch keine Entwürfe</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Keiner</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Noch keine gespeicherten Dateien</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Keine Sticker gefunden</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>Keine passenden Kategorien</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>OK</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Deckkraft</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Auf diesem Computer kann nichts Webseiten öffnen. Kopieren Sie die Adresse und öffnen Sie sie in einem Browser:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Kein Browser gefunden</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Auf diesem Computer kann nichts E-Mails schreiben. Kopieren Sie die Adresse und schreiben Sie uns aus Ihrem Postfach:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>Kein Mailprogramm gefunden</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Mit Standard-App öffnen</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>Dein PDF wurde in „Meine Projekte“ gespeichert.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Erlaube Quillory, Bilder zu deiner Fotomediathek hinzuzufügen, um eine Kopie deiner Arbeit zu behalten.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Berechtigung erforderlich</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Fotos</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Schlecht</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Beliebt</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Für diese Datei ist keine Vorschau möglich.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Datenschutz</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Beschreibe das gewünschte Bild …</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Qualität</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Jetzt bewerten</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Tippe auf ein Gesicht und sag uns, wie dir die App gefällt.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Gefällt dir Quillory?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Bewerte uns</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Standard</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Ersetzen</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>Eine Datei namens „%1“ ist bereits vorhanden. Möchtest du sie ersetzen?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Datei ersetzen?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Alle Änderungen seit dem Öffnen dieses Designs werden verworfen.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Neu beginnen?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Gespeichert</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Entwurf speichern</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Behalte dieses Design in Meine Projekte und stelle es später fertig.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Als Entwurf speichern?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Nicht gespeichert</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Die Datei konnte nicht geschrieben werden: Der Speicher ist voll. Gib Speicherplatz frei und versuche es erneut.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Die Datei konnte nicht geschrieben werden. Prüfe den freien Speicher und versuche es erneut.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Sticker suchen</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Vorlagen suchen</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Alle ansehen</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Sprache auswählen</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Einstellungen</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Einstellungen</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Teilen</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Im Dateimanager zeigen</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Überspringen</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Sticker</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Sticker</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Ihre bisherigen Projekte konnten nicht gelesen werden, daher hat Quillory eine neue, leere Liste angelegt. Die beschädigte Datei liegt unter %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Projekte nicht lesbar</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Erfolgreich</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Dein Bild wurde in „Meine Projekte“ und in deinen Fotos gespeichert.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Vorschläge</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Super</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Support</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Foto aufnehmen</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Vorlagen</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Text</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Textfarbe</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Textur</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Video-Thumbnail</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Wähle eine Vorlage, die dir gefällt</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Mach es zu deinem</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Mit einem Tipp exportieren</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparent</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Foto verwenden</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Aquarell</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Sehr schlecht</translation>
    </message>
  </context>
</TS>
