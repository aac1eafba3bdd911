<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
  <context>
    <name>Quillory</name>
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
    <message id="allow">
      <source>allow</source>
      <translation>سماح</translation>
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
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>اختيار صورة</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>مسح ذاكرة التخزين المؤقت</translation>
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
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>أنشئ صورة مصغّرة</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>اقتصاص الصورة</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>حذف</translation>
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
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>تعذر حفظ المسودة</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>قلب</translation>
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
    <message id="none">
      <source>none</source>
      <translation>بلا</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>الشفافية</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>الصور</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>ضعيف</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>سياسة الخصوصية</translation>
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
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>اختر اللغة</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>الإعدادات</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>تخطٍّ</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>ملصق</translation>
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
