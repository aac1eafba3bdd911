<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Orta</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Arka Plan</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Bulanıklık</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Önbelleği Temizle</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Renk</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Taslaklar</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Çizim</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>İyi</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Gradyan</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Görsel</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Dil</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Diğer Uygulamalar</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Projelerim</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Yeni Proje</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opaklık</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Kötü</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Gizlilik Politikası</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Bizi Değerlendirin</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Kaydedilenler</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Çıkartma</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Harika</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Destek</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Şablonlar</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Metin</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Doku</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Şeffaf</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Suluboya</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Çok Kötü</translation>
    </message>
  </context>
</TS>
