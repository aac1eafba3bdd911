<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Средне</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Фон</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Размытие</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Очистить кэш</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Цвет</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Черновики</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Рисование</translation>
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
    <message id="language">
      <source>language</source>
      <translation>Язык</translation>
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
    <message id="opacity">
      <source>opacity</source>
      <translation>Непрозрачность</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Плохо</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Политика конфиденциальности</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Оцените нас</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Сохранённые</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Стикер</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Отлично</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Поддержка</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Шаблоны</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Текст</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Текстура</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Прозрачный</translation>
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
