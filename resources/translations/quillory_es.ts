<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Regular</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Fondo</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Desenfoque</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Borrar caché</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Color</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Borradores</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Dibujar</translation>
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
    <message id="language">
      <source>language</source>
      <translation>Idioma</translation>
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
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacidad</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Malo</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Política de privacidad</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Califícanos</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Guardados</translation>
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
    <message id="templates">
      <source>templates</source>
      <translation>Plantillas</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Texto</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Textura</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparente</translation>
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
