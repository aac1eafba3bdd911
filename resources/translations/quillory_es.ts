<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Accesorios</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Animales</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Arte</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Bebé</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Belleza</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Negocios</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Celebración</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Navidad</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Cine</translation>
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
      <translation>Permite el acceso a tus fotos o a la cámara en Ajustes para añadir una imagen.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Se necesita acceso</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Botón del elemento</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Añadir foto</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Elige una imagen de tu carpeta Imágenes o haz una nueva.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Crear con IA</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Permitir</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory ya se está ejecutando con la carpeta de datos %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Regular</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Fondo</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Fondo</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Desenfoque</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Cámara</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Empieza con un lienzo en blanco</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Elegir foto</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Borrar</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Borrar caché</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Se eliminarán las portadas y borradores guardados, y las plantillas y fuentes descargadas. No se puede deshacer.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>No se han podido eliminar algunos elementos. Inténtalo de nuevo.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Se han eliminado las plantillas y fuentes descargadas, los archivos guardados y los borradores.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Color</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory solo usa la cámara mientras haces una foto para tu diseño.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>¿Permitir acceso a la cámara?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory abre las imágenes que elijas de tu carpeta Imágenes para añadirlas a tu diseño.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>¿Permitir acceso a las imágenes?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory guarda tus diseños exportados en tu carpeta Imágenes.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>¿Permitir guardar imágenes?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Copiar dirección</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Copiar al portapapeles</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Portada del canal</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Crear miniatura</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Recortar foto</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>no se puede crear</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory no puede usar su carpeta de datos %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>un archivo tiene ese nombre</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>no se puede escribir en ella</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>no se puede escribir en ella (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Eliminar</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>¿Eliminar borrador?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Este borrador se eliminará para siempre. No se puede deshacer.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>¿Eliminar archivo?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Este archivo se quitará de Mis proyectos para siempre. No se puede deshacer.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Explora cientos de portadas llamativas ordenadas por categoría y encuentra el punto de partida perfecto para tu próximo vídeo.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Cambia textos, colores, pegatinas y fondos, y coloca cada capa exactamente como quieras.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Guarda tu portada en PNG, JPG o PDF en alta calidad, lista para subirla a cualquier sitio.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Descartar cambios</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>Listo</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>No permitir</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>No guardar</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Descargar</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Descargando…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Borradores</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Dibujar</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Editar</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Salir sin guardar</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Exportar una copia</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Guarda tu portada</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>No se pudo descargar. Inténtalo de nuevo.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>No se pudo generar la imagen. Inténtalo de nuevo.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>No se pudo cargar la imagen. Inténtalo de nuevo.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>No se pudo leer el borrador</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>No se pudo guardar el borrador</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Borrador no guardado: disco lleno</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Formato de archivo</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Filtros</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Voltear</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Generar</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Generando…</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Bueno</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Degradado</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Imagen</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Imágenes</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Este formato de imagen no es compatible. Elige una imagen JPEG, PNG, GIF, BMP o WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Idioma</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Capas</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Arrastra una fila para reordenar su capa. La primera fila queda al fondo.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Máxima</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Media</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Más apps</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Mis proyectos</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Nuevo proyecto</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>Siguiente</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Aún no hay borradores</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Ninguno</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Aún no hay archivos guardados</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>No se encontraron pegatinas</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>No hay categorías que coincidan</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>Aceptar</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacidad</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Nada en este ordenador puede abrir páginas web. Copia la dirección y ábrela en un navegador:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>No se encontró ningún navegador</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Nada en este ordenador puede escribir correos. Copia la dirección y escríbenos desde tu correo:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>No se encontró ningún programa de correo</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Abrir con la app predeterminada</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>Tu PDF se guardó en Mis proyectos.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Permite que Quillory añada imágenes a tu fototeca para guardar una copia de tu trabajo.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Se necesita permiso</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Fotos</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Malo</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Populares</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>No se puede previsualizar este archivo.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Política de privacidad</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Describe la imagen que quieres…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Calidad</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Valorar ahora</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Toca una cara para contarnos qué te parece la app.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>¿Te gusta Quillory?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Califícanos</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Normal</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Reemplazar</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>Ya existe un archivo llamado “%1”. ¿Quieres reemplazarlo?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>¿Reemplazar archivo?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Se descartarán todos los cambios hechos desde que abriste este diseño.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>¿Empezar de nuevo?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Guardados</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Guardar borrador</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Guarda este diseño en Mis proyectos y termínalo más tarde.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>¿Guardar como borrador?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>No se guardó</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>No se pudo escribir el archivo: el disco está lleno. Libera espacio e inténtalo de nuevo.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>No se pudo escribir el archivo. Comprueba el espacio libre e inténtalo de nuevo.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Buscar pegatinas</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Buscar plantillas</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Ver todo</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Seleccionar idioma</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Ajustes</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Ajustes</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Compartir</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Omitir</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Sticker</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Pegatinas</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>No se pudieron leer tus proyectos anteriores, así que Quillory empezó una lista nueva y vacía. El archivo dañado se guardó en %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>No se pudieron leer los proyectos</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Listo</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Tu imagen se guardó en Mis proyectos y en tus fotos.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Sugerencias</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Genial</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Soporte</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Hacer foto</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Plantillas</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Texto</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Color del texto</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Textura</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Miniatura de vídeo</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Elige una plantilla que te encante</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Hazlo a tu manera</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Exporta con un toque</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparente</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Usar foto</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Acuarela</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Pésimo</translation>
    </message>
  </context>
</TS>
