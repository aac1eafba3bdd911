<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Accessori</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Animali</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Arte</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Bambini</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Bellezza</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Affari</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Festa</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Natale</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Cinema</translation>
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
      <translation>Consenti l'accesso a foto o fotocamera nelle impostazioni per aggiungere un'immagine.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Accesso necessario</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Pulsante dell’elemento</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Aggiungi foto</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Scegli un'immagine dalla cartella Immagini o scattane una nuova.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Crea con l'IA</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Consenti</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory è già in esecuzione con la cartella dati %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Nella media</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Sfondo</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Sfondo</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Sfocatura</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Fotocamera</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Annulla</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Parti da una tela vuota</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Scegli una foto</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Cancella</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Svuota cache</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Verranno eliminati le copertine e le bozze salvate, i modelli e i font scaricati. L'operazione non può essere annullata.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Non è stato possibile eliminare alcuni elementi. Riprova.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Modelli e font scaricati, file salvati e bozze sono stati eliminati.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Colore</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory usa la fotocamera solo mentre scatti una foto per il tuo progetto.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Consentire l'accesso alla fotocamera?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory apre le immagini che scegli dalla cartella Immagini per aggiungerle al tuo progetto.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Consentire l'accesso alle immagini?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory salva i progetti esportati nella cartella Immagini.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Consentire il salvataggio delle immagini?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Copia indirizzo</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Copia negli appunti</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Copertina del canale</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Crea miniatura</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Ritaglia foto</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>non può essere creata</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory non può usare la sua cartella dati %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>un file ha questo nome</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>non è possibile scriverci</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>non è possibile scriverci (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Elimina</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Eliminare la bozza?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Questa bozza verrà eliminata definitivamente. L’azione non può essere annullata.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Eliminare il file?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Questo file verrà rimosso definitivamente da I miei progetti. L’azione non può essere annullata.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Sfoglia centinaia di copertine accattivanti ordinate per categoria e trova il punto di partenza perfetto per il tuo prossimo video.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Modifica testi, colori, adesivi e sfondi e disponi ogni livello esattamente come vuoi.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Salva la tua copertina in PNG, JPG o PDF ad alta qualità, pronta da caricare ovunque.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Scarta modifiche</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>Fine</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>Non consentire</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Non salvare</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Scarica</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Download in corso…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Bozze</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Disegno</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Modifica</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Esci senza salvare</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Esporta una copia</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Salva la copertina</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Download non riuscito. Riprova.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Impossibile generare l’immagine. Riprova.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Impossibile caricare l’immagine. Riprova.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>Impossibile leggere la bozza</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>Impossibile salvare la bozza</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Bozza non salvata: disco pieno</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Formato file</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Filtri</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Capovolgi</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Genera</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Generazione…</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Buono</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Sfumatura</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Immagine</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Immagini</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Questo formato di immagine non è supportato. Scegli un’immagine JPEG, PNG, GIF, BMP o WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Lingua</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Livelli</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Trascina una riga per spostare il suo livello. La prima riga è quella più in fondo.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Massima</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Media</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Altre app</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>I miei progetti</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Nuovo progetto</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>Avanti</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Ancora nessuna bozza</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Nessuno</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Ancora nessun file salvato</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Nessun adesivo trovato</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>Nessuna categoria corrispondente</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>OK</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacità</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Su questo computer nessun programma può aprire pagine web. Copia l’indirizzo e aprilo in un browser:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Nessun browser trovato</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Su questo computer nessun programma può scrivere email. Copia l’indirizzo e scrivici dalla tua posta:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>Nessun programma di posta trovato</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Apri con l’app predefinita</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>Il PDF è stato salvato in I miei progetti.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Consenti a Quillory di aggiungere immagini alla libreria foto per conservare una copia del tuo lavoro.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Autorizzazione necessaria</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Foto</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Scarso</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Popolari</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Impossibile visualizzare l’anteprima di questo file.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Informativa sulla privacy</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Descrivi l'immagine che desideri…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Qualità</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Valuta ora</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Tocca una faccina per dirci cosa pensi dell’app.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Ti piace Quillory?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Valutaci</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Standard</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Sostituisci</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>Esiste già un file chiamato “%1”. Vuoi sostituirlo?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Sostituire il file?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Tutte le modifiche fatte dall'apertura di questo design andranno perse.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Ricominciare?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Salvati</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Salva bozza</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Conserva questo design in I miei progetti e finiscilo più tardi.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Salvare come bozza?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Non salvato</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Impossibile scrivere il file: il disco è pieno. Libera spazio e riprova.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Impossibile scrivere il file. Controlla lo spazio libero e riprova.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Cerca adesivi</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Cerca modelli</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Vedi tutti</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Seleziona lingua</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Impostazioni</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Impostazioni</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Condividi</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Mostra nel gestore file</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Salta</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Adesivo</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Adesivi</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Non è stato possibile leggere i progetti precedenti, quindi Quillory ha creato un nuovo elenco vuoto. Il file danneggiato è stato conservato in %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Progetti non leggibili</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Fatto</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>L’immagine è stata salvata in I miei progetti e nelle foto.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Suggerimenti</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Fantastico</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Assistenza</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Scatta foto</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Modelli</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Testo</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Colore del testo</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Texture</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Miniatura video</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Scegli un modello che ami</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Rendilo tuo</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Esporta con un tocco</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Trasparente</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Usa foto</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Acquerello</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Pessimo</translation>
    </message>
  </context>
</TS>
