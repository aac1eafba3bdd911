<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
  <context>
    <name>Quillory</name>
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
    <message id="allow">
      <source>allow</source>
      <translation>Permitir</translation>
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
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Elegir foto</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Borrar caché</translation>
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
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Crear miniatura</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Recortar foto</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Eliminar</translation>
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
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>No se pudo guardar el borrador</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Voltear</translation>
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
    <message id="none">
      <source>none</source>
      <translation>Ninguno</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacidad</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Fotos</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Malo</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Política de privacidad</translation>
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
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Seleccionar idioma</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Ajustes</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Omitir</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Sticker</translation>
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
