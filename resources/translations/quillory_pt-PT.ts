<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Acessórios</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Animais</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Arte</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Bebé</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Beleza</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Negócios</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Celebração</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Natal</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Cinema</translation>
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
      <translation>Permita o acesso às fotografias ou à câmara nas Definições para adicionar uma imagem.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Acesso necessário</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Botão do elemento</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Adicionar fotografia</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Escolha uma imagem da pasta Imagens ou tire uma nova.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Criar com IA</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Permitir</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>O Quillory já está em execução com a pasta de dados %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Razoável</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Fundo</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Fundo</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Desfocar</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Câmara</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Começar com uma tela em branco</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Escolher fotografia</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Limpar</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Limpar cache</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Isto apaga as capas e rascunhos guardados, bem como os modelos e tipos de letra transferidos. Não é possível anular.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Não foi possível eliminar alguns itens. Tente novamente.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Os modelos e tipos de letra transferidos, os ficheiros guardados e os rascunhos foram eliminados.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Cor</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>O Quillory só usa a câmara enquanto tira uma fotografia para o seu design.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Permitir acesso à câmara?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>O Quillory abre as imagens que escolher na pasta Imagens para as adicionar ao seu design.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Permitir acesso às imagens?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>O Quillory guarda os designs exportados na pasta Imagens.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Permitir guardar imagens?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Copiar endereço</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Copiar para a área de transferência</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Capa do canal</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Criar miniatura</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Recortar fotografia</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>não é possível criá-la</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>O Quillory não consegue usar a sua pasta de dados %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>um ficheiro tem esse nome</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>não é possível escrever nela</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>não é possível escrever nela (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Eliminar</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Eliminar rascunho?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Este rascunho será eliminado definitivamente. Não é possível anular.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Eliminar ficheiro?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Este ficheiro será removido definitivamente de Os meus projetos. Não é possível anular.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Explore centenas de capas apelativas, organizadas por categoria, e encontre o ponto de partida perfeito para o seu próximo vídeo.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Altere textos, cores, autocolantes e fundos, e organize cada camada exatamente como quiser.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Guarde a sua capa em PNG, JPG ou PDF em alta qualidade, pronta a publicar em qualquer lado.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Descartar alterações</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>OK</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>Não permitir</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Não guardar</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Transferir</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>A transferir…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Rascunhos</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Desenhar</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Editar</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Sair sem guardar</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Exportar uma cópia</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Guardar a capa</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Falha na transferência. Tente novamente.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Não foi possível gerar a imagem. Tente novamente.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Não foi possível carregar a imagem. Tente novamente.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>Não foi possível ler o rascunho</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>Não foi possível guardar o rascunho</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Rascunho não guardado: disco cheio</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Formato do ficheiro</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Filtros</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Inverter</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Gerar</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>A gerar…</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Bom</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Gradiente</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Imagem</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Imagens</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Este formato de imagem não é suportado. Escolha uma imagem JPEG, PNG, GIF, BMP ou WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Idioma</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Camadas</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Arraste uma linha para mudar a ordem da camada. A primeira linha fica mais atrás.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Máxima</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Média</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Mais apps</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Os meus projetos</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Novo projeto</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>Seguinte</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Ainda não há rascunhos</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Nenhum</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Ainda não há ficheiros guardados</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Nenhum autocolante encontrado</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>Nenhuma categoria correspondente</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>OK</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacidade</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Nada neste computador consegue abrir páginas web. Copie o endereço e abra-o num navegador:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Nenhum navegador encontrado</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Nada neste computador consegue escrever e-mails. Copie o endereço e escreva-nos a partir do seu correio:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>Nenhum programa de correio encontrado</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Abrir com a app predefinida</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>O PDF foi guardado em Os meus projetos.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Permita que a Quillory adicione imagens à fototeca para guardar uma cópia do seu trabalho.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Permissão necessária</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Fotografias</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Fraco</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Populares</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Não é possível pré-visualizar este ficheiro.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Política de privacidade</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Descreva a imagem que pretende…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Qualidade</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Avaliar agora</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Toque numa cara para nos dizer o que acha da app.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Está a gostar do Quillory?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Avalie-nos</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Normal</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Substituir</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>Já existe um ficheiro chamado “%1”. Pretende substituí-lo?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Substituir ficheiro?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Todas as alterações feitas desde que abriu este design serão descartadas.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Recomeçar?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Guardados</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Guardar rascunho</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Guarde este design em Os meus projetos e termine-o mais tarde.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Guardar como rascunho?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Não guardado</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Não foi possível escrever o ficheiro: o disco está cheio. Liberte espaço e tente novamente.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Não foi possível escrever o ficheiro. Verifique o espaço livre e tente novamente.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Procurar autocolantes</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Pesquisar modelos</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Ver tudo</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Selecionar idioma</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Definições</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Definições</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Partilhar</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Mostrar no gestor de ficheiros</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Saltar</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Autocolante</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Autocolantes</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Não foi possível ler os seus projetos anteriores, por isso o Quillory começou uma nova lista vazia. O ficheiro danificado foi guardado em %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Não foi possível ler os projetos</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Concluído</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>A imagem foi guardada em Os meus projetos e nas suas fotografias.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Sugestões</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Excelente</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Suporte</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Tirar fotografia</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Modelos</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Texto</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Cor do texto</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Textura</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Miniatura de vídeo</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Escolha um modelo de que goste</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Dê-lhe o seu toque</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Exporte com um toque</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparente</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Usar fotografia</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Aguarela</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Péssimo</translation>
    </message>
  </context>
</TS>
