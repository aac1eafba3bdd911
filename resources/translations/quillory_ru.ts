<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Аксессуары</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Животные</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Искусство</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Малыши</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Красота</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Бизнес</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Праздник</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Рождество</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Кино</translation>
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
      <translation>Разрешите доступ к фото или камере в настройках, чтобы добавить изображение.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Требуется доступ</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Кнопка элемента</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Добавить фото</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Выберите изображение из папки «Изображения» или сделайте новое.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Создать с ИИ</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Разрешить</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory уже запущен с папкой данных %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Средне</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Фон</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Фон</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Размытие</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Камера</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Отмена</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Начать с чистого холста</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Выбрать фото</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Очистить</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Очистить кэш</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Будут удалены сохранённые обложки и черновики, а также загруженные шаблоны и шрифты. Это действие нельзя отменить.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Не удалось удалить некоторые элементы. Попробуйте ещё раз.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Загруженные шаблоны и шрифты, сохранённые файлы и черновики удалены.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Цвет</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory использует камеру, только пока вы делаете фото для дизайна.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Разрешить доступ к камере?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory открывает выбранные вами изображения из папки «Изображения», чтобы добавить их в дизайн.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Разрешить доступ к изображениям?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory сохраняет экспортированные дизайны в папку «Изображения».</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Разрешить сохранять изображения?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Скопировать адрес</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Скопировать в буфер обмена</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Обложка канала</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Создать обложку</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Обрезать фото</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>её невозможно создать</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory не может использовать папку данных %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>файл с таким именем уже существует</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>в неё невозможно записывать</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>в неё невозможно записывать (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Удалить</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Удалить черновик?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Черновик будет удалён навсегда. Это действие нельзя отменить.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Удалить файл?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Файл будет навсегда удалён из «Мои проекты». Это действие нельзя отменить.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Просматривайте сотни ярких обложек, разложенных по категориям, и найдите идеальную основу для своего следующего видео.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Меняйте текст, цвета, стикеры и фоны и располагайте каждый слой именно так, как вам нужно.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Сохраняйте обложку в PNG, JPG или PDF в высоком качестве — её можно сразу загрузить куда угодно.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Отменить изменения</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>Готово</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>Запретить</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Не сохранять</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Скачать</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Загрузка…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Черновики</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Рисование</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Изменить</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Выйти без сохранения</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Экспортировать копию</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Сохранить обложку</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Не удалось загрузить. Попробуйте ещё раз.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Не удалось создать изображение. Попробуйте ещё раз.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Не удалось загрузить изображение. Попробуйте ещё раз.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>Не удалось прочитать черновик</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>Не удалось сохранить черновик</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Черновик не сохранён: диск заполнен</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Формат файла</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Фильтр</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Отразить</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Создать</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Создание…</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Хорошо</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Градиент</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Изображение</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Изображения</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Этот формат изображения не поддерживается. Выберите изображение JPEG, PNG, GIF, BMP или WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Язык</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Слои</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Перетащите строку, чтобы изменить порядок слоя. Верхняя строка — самый нижний слой.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Максимум</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Среднее</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Другие приложения</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Мои проекты</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Новый проект</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>Далее</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Черновиков пока нет</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Нет</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Сохранённых файлов пока нет</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Стикеры не найдены</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>Нет подходящих категорий</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>ОК</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Непрозрачность</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>На этом компьютере нечем открыть веб-страницы. Скопируйте адрес и откройте его в браузере:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Браузер не найден</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>На этом компьютере нечем написать письмо. Скопируйте адрес и напишите нам со своей почты:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>Почтовая программа не найдена</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Открыть в приложении по умолчанию</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>PDF сохранён в «Мои проекты».</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Разрешите Quillory добавлять изображения в медиатеку, чтобы сохранять копию вашей работы.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Требуется разрешение</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Фото</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Плохо</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Популярное</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Предпросмотр этого файла недоступен.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Политика конфиденциальности</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Опишите нужное изображение…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Качество</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Оценить</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Коснитесь смайлика, чтобы рассказать, как вам приложение.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Нравится Quillory?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Оцените нас</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Обычное</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Заменить</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>Файл «%1» уже существует. Заменить его?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Заменить файл?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Все изменения с момента открытия этого дизайна будут отменены.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Начать заново?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Сохранённые</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Сохранить черновик</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Сохраните дизайн в «Моих проектах» и закончите позже.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Сохранить как черновик?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Не сохранено</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Не удалось записать файл: диск заполнен. Освободите место и попробуйте снова.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Не удалось записать файл. Проверьте свободное место и попробуйте снова.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Поиск стикеров</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Поиск шаблонов</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Все</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Выберите язык</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Настройки</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Настройки</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Поделиться</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Показать в файловом менеджере</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Пропустить</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Стикер</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Стикеры</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Не удалось прочитать прежние проекты, поэтому Quillory начал новый пустой список. Повреждённый файл сохранён: %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Не удалось прочитать проекты</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Готово</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Изображение сохранено в «Мои проекты» и в фото.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Предложения</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Отлично</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Поддержка</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Сделать фото</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Шаблоны</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Текст</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Цвет текста</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Текстура</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Обложка видео</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Выберите понравившийся шаблон</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Сделайте по-своему</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Экспорт в одно касание</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Прозрачный</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Использовать фото</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Акварель</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Ужасно</translation>
    </message>
  </context>
</TS>
