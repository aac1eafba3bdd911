<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>إكسسوارات</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>حيوانات</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>فن</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>أطفال</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>جمال</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>أعمال</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>احتفال</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>عيد الميلاد</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>سينما</translation>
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
      <translation>يرجى السماح بالوصول إلى الصور أو الكاميرا من الإعدادات لإضافة صورة.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>الوصول مطلوب</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>زر العنصر</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>إضافة صورة</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>اختر صورة من مجلد الصور أو التقط صورة جديدة.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>أنشئ بالذكاء الاصطناعي</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>سماح</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory قيد التشغيل بالفعل باستخدام مجلد البيانات %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>متوسط</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>الخلفية</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>الخلفية</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>تمويه</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>الكاميرا</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>إلغاء</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>ابدأ من لوحة فارغة</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>اختيار صورة</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>مسح</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>مسح ذاكرة التخزين المؤقت</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>سيؤدي هذا إلى حذف الأغلفة والمسودات المحفوظة والقوالب والخطوط التي تم تنزيلها. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>تعذّر حذف بعض العناصر. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>تم حذف القوالب والخطوط التي نزّلتها، والملفات المحفوظة والمسودات.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>لون</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>يستخدم Quillory الكاميرا فقط عندما تلتقط صورة لتصميمك.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>السماح بالوصول إلى الكاميرا؟</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>يفتح Quillory الصور التي تختارها من مجلد الصور لإضافتها إلى تصميمك.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>السماح بالوصول إلى الصور؟</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>يحفظ Quillory تصاميمك المصدّرة في مجلد الصور.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>السماح بحفظ الصور؟</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>نسخ العنوان</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>نسخ إلى الحافظة</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>غلاف القناة</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>أنشئ صورة مصغّرة</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>اقتصاص الصورة</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>لا يمكن إنشاؤه</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>لا يمكن لـ Quillory استخدام مجلد البيانات %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>يوجد ملف بالاسم نفسه</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>لا يمكن الكتابة فيه</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>لا يمكن الكتابة فيه (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>حذف</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>حذف المسودة؟</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>ستُحذف هذه المسودة نهائيًا. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>حذف الملف؟</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>سيُحذف هذا الملف من مشاريعك نهائيًا. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>تصفّح مئات تصاميم الأغلفة الجذابة مرتّبة حسب الفئة، وابحث عن البداية المثالية لفيديوك القادم.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>غيّر النصوص والألوان والملصقات والخلفيات، ورتّب كل طبقة تمامًا كما تريد.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>احفظ غلافك بصيغة PNG أو JPG أو PDF بجودة عالية، جاهزًا للرفع في أي مكان.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>تجاهل التغييرات</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>تم</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>عدم السماح</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>عدم الحفظ</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>تنزيل</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>جارٍ التنزيل…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>المسودات</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>رسم</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>تعديل</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>الخروج دون حفظ</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>تصدير نسخة</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>حفظ التصميم</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>فشل التنزيل. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>فشل إنشاء الصورة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>تعذّر تحميل الصورة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>تعذرت قراءة المسودة</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>تعذر حفظ المسودة</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>لم تُحفظ المسودة: القرص ممتلئ</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>صيغة الملف</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>عوامل</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>قلب</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>إنشاء</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>جارٍ الإنشاء…</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>جيد</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>تدرج</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>صورة</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>الصور</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>تنسيق هذه الصورة غير مدعوم. اختر صورة بتنسيق JPEG أو PNG أو GIF أو BMP أو WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>اللغة</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>الطبقات</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>اسحب صفًا لتغيير ترتيب طبقته. الصف العلوي هو الأبعد إلى الخلف.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>قصوى</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>متوسطة</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>المزيد من التطبيقات</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>مشاريعي</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>مشروع جديد</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>التالي</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>لا توجد مسودات بعد</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>بلا</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>لا توجد ملفات محفوظة بعد</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>لم يتم العثور على ملصقات</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>لا توجد فئات مطابقة</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>حسنًا</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>الشفافية</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>لا يوجد على هذا الحاسوب ما يفتح صفحات الويب. انسخ العنوان وافتحه في متصفح:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>لم يُعثر على متصفح</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>لا يوجد على هذا الحاسوب برنامج لكتابة البريد. انسخ العنوان وراسلنا من بريدك:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>لم يُعثر على برنامج بريد</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>فتح بالتطبيق الافتراضي</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>تم حفظ ملف PDF في مشاريعك.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>اسمح لـ Quillory بإضافة الصور إلى مكتبة الصور لحفظ نسخة من أعمالك.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>يلزم الإذن</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>الصور</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>ضعيف</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>الأكثر شيوعًا</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>لا يمكن عرض هذا الملف.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>سياسة الخصوصية</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>صف الصورة التي تريدها…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>الجودة</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>قيّم الآن</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>انقر على أحد الوجوه لتخبرنا برأيك في التطبيق.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>هل يعجبك Quillory؟</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>قيّمنا</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>عادية</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>استبدال</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>يوجد ملف باسم "%1" بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>استبدال الملف؟</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>سيتم تجاهل كل التغييرات التي أجريتها منذ فتح هذا التصميم.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>البدء من جديد؟</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>المحفوظة</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>حفظ المسودة</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>احتفظ بهذا التصميم في مشاريعي وأكمله لاحقًا.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>الحفظ كمسودة؟</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>لم يتم الحفظ</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>تعذّرت كتابة الملف: القرص ممتلئ. أفرغ بعض المساحة وحاول مرة أخرى.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>تعذّرت كتابة الملف. تحقّق من المساحة المتاحة وحاول مرة أخرى.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>ابحث عن ملصقات</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>ابحث في القوالب</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>عرض الكل</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>اختر اللغة</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>الإعدادات</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>الإعدادات</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>مشاركة</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>إظهار في مدير الملفات</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>تخطٍّ</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>ملصق</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>الملصقات</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>تعذّرت قراءة مشاريعك السابقة، لذا بدأ Quillory قائمة جديدة فارغة. تم الاحتفاظ بالملف التالف في %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>تعذّرت قراءة المشاريع</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>تم بنجاح</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>تم حفظ الصورة في مشاريعك وفي الصور.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>اقتراحات</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>رائع</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>الدعم</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>التقاط صورة</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>القوالب</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>نص</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>لون النص</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>نسيج</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>صورة مصغرة للفيديو</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>اختر قالبًا يعجبك</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>اجعله بلمستك</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>صدّر بنقرة واحدة</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>شفاف</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>استخدام الصورة</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>ألوان مائية</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>سيئ جدًا</translation>
    </message>
  </context>
</TS>
