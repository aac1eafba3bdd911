<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>เครื่องประดับ</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>สัตว์</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>ศิลปะ</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>เด็กทารก</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>ความงาม</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>ธุรกิจ</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>การเฉลิมฉลอง</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>คริสต์มาส</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>ภาพยนตร์</translation>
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
      <translation>โปรดอนุญาตให้เข้าถึงรูปภาพหรือกล้องในการตั้งค่าเพื่อเพิ่มรูปภาพ</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>ต้องการสิทธิ์เข้าถึง</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>ปุ่มขององค์ประกอบ</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>เพิ่มรูปภาพ</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>เลือกรูปจากโฟลเดอร์รูปภาพหรือถ่ายรูปใหม่</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>สร้างด้วย AI</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>อนุญาต</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory กำลังทำงานอยู่แล้วด้วยโฟลเดอร์ข้อมูล %1</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>ปานกลาง</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>พื้นหลัง</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>พื้นหลัง</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>เบลอ</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>กล้อง</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>ยกเลิก</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>เริ่มจากผืนผ้าใบว่าง</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>เลือกรูปภาพ</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>ล้าง</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>ล้างแคช</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>การดำเนินการนี้จะลบหน้าปกและฉบับร่างที่บันทึกไว้ รวมถึงเทมเพลตและฟอนต์ที่ดาวน์โหลด และไม่สามารถย้อนกลับได้</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>ไม่สามารถลบบางรายการได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>ลบเทมเพลตและฟอนต์ที่ดาวน์โหลด ไฟล์ที่บันทึก และฉบับร่างเรียบร้อยแล้ว</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>สี</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory ใช้กล้องเฉพาะตอนที่คุณถ่ายรูปสำหรับงานออกแบบเท่านั้น</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>อนุญาตให้เข้าถึงกล้องหรือไม่</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory จะเปิดรูปภาพที่คุณเลือกจากโฟลเดอร์รูปภาพเพื่อเพิ่มลงในงานออกแบบ</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>อนุญาตให้เข้าถึงรูปภาพหรือไม่</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory จะบันทึกงานออกแบบที่ส่งออกไว้ในโฟลเดอร์รูปภาพ</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>อนุญาตให้บันทึกรูปภาพหรือไม่</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>คัดลอกที่อยู่</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>คัดลอกไปยังคลิปบอร์ด</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>ภาพปกช่อง</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>สร้างภาพปก</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>ครอบตัดรูปภาพ</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>ไม่สามารถสร้างโฟลเดอร์ได้</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory ไม่สามารถใช้โฟลเดอร์ข้อมูล %1 ได้: %2</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>มีไฟล์ที่ใช้ชื่อนี้อยู่แล้ว</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>ไม่สามารถเขียนข้อมูลลงในโฟลเดอร์ได้</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>ไม่สามารถเขียนข้อมูลลงในโฟลเดอร์ได้ (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>ลบ</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>ลบฉบับร่างหรือไม่</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>ฉบับร่างนี้จะถูกลบถาวรและไม่สามารถเลิกทำได้</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>ลบไฟล์หรือไม่</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>ไฟล์นี้จะถูกลบออกจากโปรเจกต์ของฉันถาวรและไม่สามารถเลิกทำได้</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>เลือกชมดีไซน์ภาพปกสะดุดตานับร้อยแบบที่จัดตามหมวดหมู่ แล้วค้นหาจุดเริ่มต้นที่ลงตัวสำหรับวิดีโอถัดไปของคุณ</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>เปลี่ยนข้อความ สี สติกเกอร์ และพื้นหลัง แล้วจัดวางทุกเลเยอร์ได้ตามต้องการ</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>บันทึกภาพปกเป็น PNG, JPG หรือ PDF คุณภาพสูง พร้อมอัปโหลดได้ทุกที่</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>ยกเลิกการเปลี่ยนแปลง</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>เสร็จ</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>ไม่อนุญาต</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>ไม่บันทึก</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>ดาวน์โหลด</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>กำลังดาวน์โหลด…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>ฉบับร่าง</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>วาด</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>แก้ไข</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>ออกโดยไม่บันทึก</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>ส่งออกสำเนา</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>บันทึกปก</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>ดาวน์โหลดไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>สร้างรูปภาพไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>โหลดรูปภาพไม่ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>อ่านแบบร่างไม่สำเร็จ</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>บันทึกแบบร่างไม่สำเร็จ</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>บันทึกแบบร่างไม่สำเร็จ: ดิสก์เต็ม</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>รูปแบบไฟล์</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>ตัวกรอง</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>พลิก</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>สร้าง</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>กำลังสร้าง…</translation>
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
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>รูปภาพ</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>ไม่รองรับรูปแบบรูปภาพนี้ โปรดเลือกรูปภาพ JPEG, PNG, GIF, BMP หรือ WebP</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>ภาษา</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>เลเยอร์</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>ลากแถวเพื่อจัดลำดับเลเยอร์ใหม่ แถวบนสุดอยู่ด้านหลังสุด</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>สูงสุด</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>ปานกลาง</translation>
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
    <message id="next">
      <source>next</source>
      <translation>ถัดไป</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>ยังไม่มีฉบับร่าง</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>ไม่มี</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>ยังไม่มีไฟล์ที่บันทึกไว้</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>ไม่พบสติกเกอร์</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>ไม่มีหมวดหมู่ที่ตรงกัน</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>ตกลง</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>ความทึบ</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>คอมพิวเตอร์เครื่องนี้ไม่มีโปรแกรมที่เปิดหน้าเว็บได้ คัดลอกที่อยู่แล้วเปิดในเบราว์เซอร์:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>ไม่พบเบราว์เซอร์</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>คอมพิวเตอร์เครื่องนี้ไม่มีโปรแกรมที่เขียนอีเมลได้ คัดลอกที่อยู่แล้วเขียนถึงเราจากอีเมลของคุณ:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>ไม่พบโปรแกรมอีเมล</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>เปิดด้วยแอปเริ่มต้น</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>บันทึก PDF ไปที่โปรเจกต์ของฉันแล้ว</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>อนุญาตให้ Quillory เพิ่มรูปภาพลงในคลังรูปภาพเพื่อเก็บสำเนาผลงานของคุณ</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>ต้องได้รับอนุญาต</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>รูปภาพ</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>แย่</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>ยอดนิยม</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>ไม่สามารถแสดงตัวอย่างไฟล์นี้ได้</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>อธิบายภาพที่คุณต้องการ…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>คุณภาพ</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>ให้คะแนนเลย</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>แตะที่ใบหน้าเพื่อบอกเราว่าคุณรู้สึกอย่างไรกับแอปนี้</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>ชอบ Quillory ไหม?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>ให้คะแนนเรา</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>ปกติ</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>แทนที่</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>มีไฟล์ชื่อ “%1” อยู่แล้ว ต้องการแทนที่หรือไม่</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>แทนที่ไฟล์หรือไม่</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>การเปลี่ยนแปลงทั้งหมดตั้งแต่เปิดงานออกแบบนี้จะถูกยกเลิก</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>เริ่มใหม่ไหม</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>บันทึกแล้ว</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>บันทึกแบบร่าง</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>เก็บงานออกแบบนี้ไว้ในโปรเจกต์ของฉันแล้วทำต่อภายหลัง</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>บันทึกเป็นแบบร่างไหม</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>ไม่ได้บันทึก</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>ไม่สามารถเขียนไฟล์ได้: ดิสก์เต็ม เพิ่มพื้นที่ว่างแล้วลองอีกครั้ง</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>ไม่สามารถเขียนไฟล์ได้ ตรวจสอบพื้นที่ว่างแล้วลองอีกครั้ง</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>ค้นหาสติกเกอร์</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>ค้นหาเทมเพลต</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>ดูทั้งหมด</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>เลือกภาษา</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>การตั้งค่า</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>การตั้งค่า</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>แชร์</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>แสดงในตัวจัดการไฟล์</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>ข้าม</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>สติกเกอร์</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>สติกเกอร์</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>ไม่สามารถอ่านโปรเจกต์ก่อนหน้าได้ Quillory จึงเริ่มรายการใหม่ที่ว่างเปล่า ไฟล์ที่เสียหายถูกเก็บไว้ที่ %1</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>ไม่สามารถอ่านโปรเจกต์ได้</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>สำเร็จ</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>บันทึกรูปภาพไปที่โปรเจกต์ของฉันและรูปภาพแล้ว</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>คำแนะนำ</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>ยอดเยี่ยม</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>ถ่ายรูป</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>เทมเพลต</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>ข้อความ</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>สีข้อความ</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>พื้นผิว</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>ภาพตัวอย่างวิดีโอ</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>เลือกเทมเพลตที่คุณชอบ</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>ปรับแต่งในแบบของคุณ</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>ส่งออกได้ในแตะเดียว</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>โปร่งใส</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>ใช้รูปนี้</translation>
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
