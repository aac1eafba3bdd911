<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Aksesuarlar</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Hayvanlar</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Sanat</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Bebek</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Güzellik</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>İş</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Kutlama</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Noel</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Sinema</translation>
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
      <translation>Resim eklemek için Ayarlar'dan fotoğraflara veya kameraya erişime izin verin.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Erişim Gerekli</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Öğe düğmesi</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Fotoğraf Ekle</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Resimler klasörünüzden bir resim seçin veya yenisini çekin.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Yapay zekâ ile oluştur</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>İzin Ver</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory zaten %1 veri klasörüyle çalışıyor.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Orta</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Arka Plan</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Arka Plan</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Bulanıklık</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Kamera</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>İptal</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Boş bir tuvalle başla</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Fotoğraf Seç</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Temizle</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Önbelleği Temizle</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Kaydedilen kapaklar ve taslaklar ile indirilen şablonlar ve yazı tipleri silinir. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Bazı öğeler silinemedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>İndirilen şablonlar ve yazı tipleri, kaydedilen dosyalar ve taslaklar silindi.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Renk</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory kamerayı yalnızca tasarımınız için fotoğraf çekerken kullanır.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Kameraya erişime izin verilsin mi?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory, Resimler klasörünüzden seçtiğiniz resimleri tasarımınıza eklemek için açar.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Resimlere erişime izin verilsin mi?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory dışa aktarılan tasarımlarınızı Resimler klasörünüze kaydeder.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Resim kaydetmeye izin verilsin mi?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Adresi kopyala</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Panoya kopyala</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Kanal kapağı</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Küçük Resim Oluştur</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Fotoğrafı Kırp</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>oluşturulamıyor</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory veri klasörünü kullanamıyor (%1): %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>bu adda bir dosya var</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>içine yazılamıyor</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>içine yazılamıyor (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Sil</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Taslak silinsin mi?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Bu taslak kalıcı olarak silinecek. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Dosya silinsin mi?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Bu dosya Projelerim'den kalıcı olarak kaldırılacak. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Kategorilere ayrılmış yüzlerce dikkat çekici kapak tasarımına göz atın ve bir sonraki videonuz için mükemmel başlangıcı bulun.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Metinleri, renkleri, çıkartmaları ve arka planları değiştirin, her katmanı tam istediğiniz gibi yerleştirin.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Kapağınızı yüksek kalitede PNG, JPG veya PDF olarak kaydedin, her yere yüklemeye hazır olsun.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Değişiklikleri sil</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>Bitti</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>İzin Verme</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Kaydetme</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>İndir</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>İndiriliyor…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Taslaklar</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Çizim</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Düzenle</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Kaydetmeden çık</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Kopya dışa aktar</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Kapağını kaydet</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>İndirme başarısız oldu. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Görsel oluşturulamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Görsel yüklenemedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>Taslak okunamadı</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>Taslak kaydedilemedi</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Taslak kaydedilmedi: disk dolu</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Dosya biçimi</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Filtre</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Çevir</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Oluştur</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Oluşturuluyor…</translation>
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
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Resimler</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Bu görsel biçimi desteklenmiyor. Lütfen JPEG, PNG, GIF, BMP veya WebP biçiminde bir görsel seçin.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Dil</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Katmanlar</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Katmanın sırasını değiştirmek için satırı sürükleyin. En üstteki satır en arkadadır.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Maksimum</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Orta</translation>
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
    <message id="next">
      <source>next</source>
      <translation>İleri</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Henüz taslak yok</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Yok</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Henüz kayıtlı dosya yok</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Çıkartma bulunamadı</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>Eşleşen kategori yok</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>Tamam</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opaklık</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Bu bilgisayarda web sayfalarını açabilecek bir program yok. Adresi kopyalayıp bir tarayıcıda açın:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Tarayıcı bulunamadı</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Bu bilgisayarda e-posta yazabilecek bir program yok. Adresi kopyalayıp kendi e-postanızdan bize yazın:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>E-posta programı bulunamadı</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Varsayılan uygulamayla aç</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>PDF dosyan Projelerim'e kaydedildi.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Çalışmanın bir kopyasını saklamak için Quillory'nin fotoğraf arşivine görsel eklemesine izin ver.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>İzin gerekli</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Fotoğraflar</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Kötü</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Popüler</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Bu dosya önizlenemiyor.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Gizlilik Politikası</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>İstediğiniz görseli tarif edin…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Kalite</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Şimdi Puanla</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Uygulama hakkında ne düşündüğünüzü söylemek için bir yüze dokunun.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Quillory’yi beğendiniz mi?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Bizi Değerlendirin</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Normal</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Değiştir</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>“%1” adlı bir dosya zaten var. Değiştirmek istiyor musun?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Dosya değiştirilsin mi?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Bu tasarımı açtığınızdan beri yaptığınız tüm değişiklikler silinecek.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Baştan başlansın mı?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Kaydedilenler</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Taslağı kaydet</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Bu tasarımı Projelerim'de tutun ve daha sonra bitirin.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Taslak olarak kaydedilsin mi?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Kaydedilmedi</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Dosya yazılamadı: disk dolu. Biraz yer açıp yeniden dene.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Dosya yazılamadı. Boş alanı kontrol edip yeniden dene.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Çıkartma ara</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Şablon ara</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Tümünü gör</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Dil Seçin</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Ayarlar</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Ayarlar</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Paylaş</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Dosya yöneticisinde göster</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Atla</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Çıkartma</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Çıkartmalar</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Önceki projeleriniz okunamadı, bu yüzden Quillory yeni ve boş bir liste başlattı. Bozuk dosya şurada saklandı: %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Projeler Okunamadı</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Başarılı</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Görselin Projelerim'e ve fotoğraflarına kaydedildi.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Öneriler</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Harika</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Destek</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Fotoğraf Çek</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Şablonlar</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Metin</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Metin rengi</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Doku</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Video küçük resmi</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Sevdiğiniz Bir Şablon Seçin</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Kendinize Göre Düzenleyin</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Tek Dokunuşla Dışa Aktarın</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Şeffaf</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Fotoğrafı Kullan</translation>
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
