<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>ปานกลาง</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>พื้นหลัง</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>เบลอ</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>ล้างแคช</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>สี</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>ฉบับร่าง</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>วาด</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>ดี</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>ไล่สี</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>รูปภาพ</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>ภาษา</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>แอปอื่นๆ</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>โปรเจกต์ของฉัน</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>โปรเจกต์ใหม่</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>ความทึบ</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>แย่</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>ให้คะแนนเรา</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>บันทึกแล้ว</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>สติกเกอร์</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>ยอดเยี่ยม</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>เทมเพลต</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>ข้อความ</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>พื้นผิว</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>โปร่งใส</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>สีน้ำ</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>แย่มาก</translation>
    </message>
  </context>
</TS>
