<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
      <translation>Bebê</translation>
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
      <translation>Permita o acesso às fotos ou à câmera nos Ajustes para adicionar uma imagem.</translation>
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
      <translation>Adicionar foto</translation>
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
      <translation>Regular</translation>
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
      <translation>Desfoque</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Câmera</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Comece com uma tela em branco</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Escolher foto</translation>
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
      <translation>Isso apaga as capas e rascunhos salvos, além dos modelos e fontes baixados. Não é possível desfazer.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Não foi possível excluir alguns itens. Tente novamente.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Os modelos e fontes baixados, os arquivos salvos e os rascunhos foram excluídos.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Cor</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>O Quillory só usa a câmera enquanto você tira uma foto para o seu design.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Permitir acesso à câmera?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>O Quillory abre as imagens que você escolher na pasta Imagens para adicioná-las ao seu design.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Permitir acesso às imagens?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>O Quillory salva os designs exportados na pasta Imagens.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Permitir salvar imagens?</translation>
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
      <translation>Criar thumbnail</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Recortar foto</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>não é possível criá-la</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>O Quillory não consegue usar sua pasta de dados %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>um arquivo tem esse nome</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>não é possível gravar nela</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>não é possível gravar nela (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Excluir</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Excluir rascunho?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Este rascunho será excluído para sempre. Não é possível desfazer.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Excluir arquivo?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Este arquivo será removido de Meus projetos para sempre. Não é possível desfazer.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Explore centenas de capas chamativas, organizadas por categoria, e encontre o ponto de partida perfeito para o seu próximo vídeo.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Altere textos, cores, figurinhas e fundos, e organize cada camada exatamente do jeito que quiser.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Salve sua capa em PNG, JPG ou PDF em alta qualidade, pronta para enviar para qualquer lugar.</translation>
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
      <translation>Não salvar</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Baixar</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Baixando…</translation>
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
      <translation>Sair sem salvar</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Exportar uma cópia</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Salvar sua capa</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Falha no download. Tente novamente.</translation>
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
      <translation>Não foi possível salvar o rascunho</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Rascunho não salvo: disco cheio</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Formato do arquivo</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Filtros</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Espelhar</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Gerar</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Gerando…</translation>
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
      <translation>Este formato de imagem não é compatível. Escolha uma imagem JPEG, PNG, GIF, BMP ou WebP.</translation>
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
      <translation>Meus projetos</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Novo projeto</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>Próximo</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Nenhum rascunho ainda</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Nenhum</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Nenhum arquivo salvo ainda</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Nenhuma figurinha encontrada</translation>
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
      <translation>Nada neste computador consegue abrir páginas da web. Copie o endereço e abra-o em um navegador:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Nenhum navegador encontrado</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Nada neste computador consegue escrever e-mails. Copie o endereço e escreva para nós pelo seu e-mail:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>Nenhum programa de e-mail encontrado</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Abrir com o app padrão</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>Seu PDF foi salvo em Meus projetos.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Permita que o Quillory adicione imagens à sua fototeca para manter uma cópia do seu trabalho.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Permissão necessária</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Fotos</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Ruim</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Populares</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Não é possível visualizar este arquivo.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Política de privacidade</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Descreva a imagem que você quer…</translation>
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
      <translation>Toque em um rosto para nos dizer o que você acha do app.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Está curtindo o Quillory?</translation>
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
      <translation>Já existe um arquivo chamado “%1”. Deseja substituí-lo?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Substituir arquivo?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Todas as alterações feitas desde que você abriu este design serão descartadas.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Recomeçar?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Salvos</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Salvar rascunho</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Guarde este design em Meus projetos e termine depois.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Salvar como rascunho?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Não salvo</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Não foi possível gravar o arquivo: o disco está cheio. Libere espaço e tente novamente.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Não foi possível gravar o arquivo. Verifique o espaço livre e tente novamente.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Buscar figurinhas</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Buscar modelos</translation>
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
      <translation>Ajustes</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Configurações</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Compartilhar</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Pular</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Figurinha</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Figurinhas</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Não foi possível ler seus projetos anteriores, então o Quillory começou uma nova lista vazia. O arquivo danificado foi guardado em %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Não foi possível ler os projetos</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Sucesso</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Sua imagem foi salva em Meus projetos e nas suas fotos.</translation>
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
      <translation>Tirar foto</translation>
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
      <translation>Escolha um modelo que você ame</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Deixe do seu jeito</translation>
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
      <translation>Usar foto</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Aquarela</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Péssimo</translation>
    </message>
  </context>
</TS>
