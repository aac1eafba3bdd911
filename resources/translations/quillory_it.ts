<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Nella media</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Sfondo</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Sfocatura</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Svuota cache</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Colore</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Bozze</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Disegno</translation>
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
    <message id="language">
      <source>language</source>
      <translation>Lingua</translation>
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
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacità</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Scarso</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Informativa sulla privacy</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Valutaci</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Salvati</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Adesivo</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Fantastico</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Assistenza</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Modelli</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Testo</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Texture</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Trasparente</translation>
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
