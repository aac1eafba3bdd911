<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Sederhana</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Latar</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Kabur</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Kosongkan Cache</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Warna</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Draf</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Lukis</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Baik</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Gradien</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Imej</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Bahasa</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Lebih Banyak Apl</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Projek Saya</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Projek Baharu</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Kelegapan</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Lemah</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Dasar Privasi</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Nilai Kami</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Disimpan</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Pelekat</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Hebat</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Sokongan</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Templat</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Teks</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Tekstur</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Lutsinar</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Cat Air</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Teruk</translation>
    </message>
  </context>
</TS>
