<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Aksesori</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Haiwan</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Seni</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Bayi</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Kecantikan</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Perniagaan</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Sambutan</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Krismas</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Pawagam</translation>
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
      <translation>Sila benarkan akses kepada foto atau kamera dalam Tetapan untuk menambah gambar.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Akses Diperlukan</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Butang elemen</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Tambah Foto</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Pilih gambar dari folder Gambar atau ambil yang baharu.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Cipta dengan AI</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Benarkan</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory sudah berjalan dengan folder data %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Sederhana</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Latar Belakang</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Latar</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Kabur</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Kamera</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Batal</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Mula dengan kanvas kosong</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Pilih Foto</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Kosongkan</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Kosongkan Cache</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Ini akan memadam kulit dan draf yang disimpan, serta templat dan fon yang dimuat turun. Tindakan ini tidak boleh dibuat asal.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Sesetengah item tidak dapat dipadam. Sila cuba lagi.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Templat dan fon yang dimuat turun, fail yang disimpan dan draf telah dipadam.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Warna</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory menggunakan kamera hanya semasa anda mengambil foto untuk reka bentuk anda.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Benarkan Akses kepada Kamera?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory membuka gambar yang anda pilih dari folder Gambar untuk ditambah ke reka bentuk anda.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Benarkan Akses kepada Gambar?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory menyimpan reka bentuk yang dieksport ke folder Gambar anda.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Benarkan Menyimpan Gambar?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Salin alamat</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Salin ke papan klip</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Kulit saluran</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Cipta Gambar Kecil</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Pangkas Foto</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>ia tidak dapat dicipta</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory tidak dapat menggunakan folder datanya %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>sebuah fail menggunakan nama itu</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>tiada apa boleh ditulis ke dalamnya</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>tiada apa boleh ditulis ke dalamnya (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Padam</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Padam draf?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Draf ini akan dipadam terus. Tindakan ini tidak boleh dibuat asal.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Padam fail?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Fail ini akan dialih keluar terus dari Projek Saya. Tindakan ini tidak boleh dibuat asal.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Layari ratusan reka bentuk kulit yang menarik mengikut kategori dan temui permulaan terbaik untuk video anda yang seterusnya.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Tukar teks, warna, pelekat dan latar belakang, dan susun setiap lapisan tepat seperti yang anda mahu.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Simpan kulit anda sebagai PNG, JPG atau PDF berkualiti tinggi, sedia untuk dimuat naik di mana-mana.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Buang perubahan</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>Selesai</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>Jangan Benarkan</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Jangan simpan</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Muat turun</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Sedang memuat turun…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Draf</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Lukis</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Sunting</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Keluar tanpa menyimpan</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Eksport salinan</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Simpan kulit anda</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Gagal memuat turun. Sila cuba lagi.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Gagal menjana imej. Sila cuba lagi.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Tidak dapat memuatkan imej. Sila cuba lagi.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>Draf tidak dapat dibaca</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>Draf tidak dapat disimpan</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Draf tidak disimpan: cakera penuh</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Format fail</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Tapis</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Balikkan</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Jana</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Sedang menjana…</translation>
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
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Imej</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Format imej ini tidak disokong. Sila pilih imej JPEG, PNG, GIF, BMP atau WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Bahasa</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Lapisan</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Seret satu baris untuk menyusun semula lapisannya. Baris teratas berada paling belakang.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Maksimum</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Sederhana</translation>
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
    <message id="next">
      <source>next</source>
      <translation>Seterusnya</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Belum ada draf</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Tiada</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Belum ada fail disimpan</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Tiada pelekat ditemui</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>Tiada kategori yang sepadan</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>OK</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Kelegapan</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Tiada apa-apa pada komputer ini yang boleh membuka halaman web. Salin alamat dan bukanya dalam pelayar:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Tiada pelayar ditemui</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Tiada apa-apa pada komputer ini yang boleh menulis mel. Salin alamat dan tulis kepada kami dari mel anda:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>Tiada program mel ditemui</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Buka dengan apl lalai</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>PDF anda telah disimpan ke Projek Saya.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Benarkan Quillory menambah gambar ke pustaka foto anda untuk menyimpan salinan kerja anda.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Kebenaran diperlukan</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Foto</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Lemah</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Popular</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Fail ini tidak dapat dipratonton.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Dasar Privasi</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Terangkan gambar yang anda mahu…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Kualiti</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Nilai Sekarang</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Ketik satu wajah untuk beritahu kami pendapat anda tentang apl ini.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Suka Quillory?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Nilai Kami</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Biasa</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Ganti</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>Fail bernama “%1” sudah wujud. Adakah anda mahu menggantikannya?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Ganti fail?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Semua perubahan sejak reka bentuk ini dibuka akan dibuang.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Mula semula?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Disimpan</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Simpan draf</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Simpan reka bentuk ini dalam Projek Saya dan siapkan kemudian.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Simpan sebagai draf?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Tidak disimpan</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Fail tidak dapat ditulis: cakera penuh. Kosongkan sedikit ruang dan cuba lagi.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Fail tidak dapat ditulis. Semak ruang kosong dan cuba lagi.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Cari pelekat</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Cari templat</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Lihat semua</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Pilih Bahasa</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Tetapan</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Tetapan</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Kongsi</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Tunjukkan dalam pengurus fail</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Langkau</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Pelekat</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Pelekat</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Projek anda sebelum ini tidak dapat dibaca, jadi Quillory memulakan senarai baharu yang kosong. Fail yang rosak disimpan di %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Projek Tidak Dapat Dibaca</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Berjaya</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Imej anda telah disimpan ke Projek Saya dan ke foto anda.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Cadangan</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Hebat</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Sokongan</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Ambil Foto</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Templat</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Teks</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Warna teks</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Tekstur</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Imej kecil video</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Pilih Templat Kegemaran Anda</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Jadikan Milik Anda</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Eksport dengan Satu Ketikan</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Lutsinar</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Guna Foto</translation>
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
