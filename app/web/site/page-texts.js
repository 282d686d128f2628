// Written by art/strings/make_strings.py from art/strings/texts/: the page's own texts,
// by language, for the time before the game has loaded.
self.zelmoPageTexts = {
 "ar": {
  "canvas_name": "Zelmo، داما صينية",
  "could_not_start": "تعذر تشغيل Zelmo.",
  "loading": "جار التحميل…",
  "open_elsewhere": "Zelmo مفتوحة في علامة تبويب أو نافذة أخرى.",
  "play_here": "العب هنا",
  "turn_upright": "أدر هاتفك عموديا لتلعب."
 },
 "de": {
  "canvas_name": "Zelmo, Halma",
  "could_not_start": "Zelmo konnte nicht starten.",
  "loading": "Wird geladen…",
  "open_elsewhere": "Zelmo ist in einem anderen Tab oder Fenster geöffnet.",
  "play_here": "Hier spielen",
  "turn_upright": "Halte dein Handy zum Spielen aufrecht."
 },
 "en": {
  "canvas_name": "Zelmo, Chinese checkers",
  "could_not_start": "Zelmo could not start.",
  "loading": "Loading…",
  "open_elsewhere": "Zelmo is open in another tab or window.",
  "play_here": "Play here",
  "turn_upright": "Turn your phone upright to play."
 },
 "es": {
  "canvas_name": "Zelmo, damas chinas",
  "could_not_start": "Zelmo no ha podido iniciarse.",
  "loading": "Cargando…",
  "open_elsewhere": "Zelmo está abierto en otra pestaña o ventana.",
  "play_here": "Jugar aquí",
  "turn_upright": "Pon el móvil en vertical para jugar."
 },
 "fr": {
  "canvas_name": "Zelmo, dames chinoises",
  "could_not_start": "Zelmo n’a pas pu démarrer.",
  "loading": "Chargement…",
  "open_elsewhere": "Zelmo est ouvert dans un autre onglet ou une autre fenêtre.",
  "play_here": "Jouer ici",
  "turn_upright": "Tournez votre téléphone à la verticale pour jouer."
 },
 "hu": {
  "canvas_name": "Zelmo, kínai dáma",
  "could_not_start": "A Zelmo nem tudott elindulni.",
  "loading": "Betöltés…",
  "open_elsewhere": "A Zelmo egy másik lapon vagy ablakban már nyitva van.",
  "play_here": "Játék itt",
  "turn_upright": "A játékhoz fordítsd álló helyzetbe a telefont."
 },
 "it": {
  "canvas_name": "Zelmo, dama cinese",
  "could_not_start": "Impossibile avviare Zelmo.",
  "loading": "Caricamento…",
  "open_elsewhere": "Zelmo è aperto in un’altra scheda o finestra.",
  "play_here": "Gioca qui",
  "turn_upright": "Metti il telefono in verticale per giocare."
 },
 "ja": {
  "canvas_name": "Zelmo、ダイヤモンドゲーム",
  "could_not_start": "Zelmoを起動できませんでした。",
  "loading": "読み込み中…",
  "open_elsewhere": "Zelmoは別のタブかウィンドウで開いています。",
  "play_here": "ここで遊ぶ",
  "turn_upright": "スマホを縦にして遊んでください。"
 },
 "ko": {
  "canvas_name": "Zelmo, 다이아몬드 게임",
  "could_not_start": "Zelmo를 시작할 수 없어요.",
  "loading": "불러오는 중…",
  "open_elsewhere": "Zelmo가 다른 탭이나 창에서 열려 있어요.",
  "play_here": "여기서 하기",
  "turn_upright": "휴대폰을 세로로 돌려 주세요."
 },
 "pt": {
  "canvas_name": "Zelmo, damas chinesas",
  "could_not_start": "Não foi possível iniciar o Zelmo.",
  "loading": "Carregando…",
  "open_elsewhere": "O Zelmo está aberto em outra aba ou janela.",
  "play_here": "Jogar aqui",
  "turn_upright": "Gire o celular na vertical para jogar."
 },
 "ro": {
  "canvas_name": "Zelmo, dame chinezești",
  "could_not_start": "Zelmo nu a putut porni.",
  "loading": "Se încarcă…",
  "open_elsewhere": "Zelmo este deschis în altă filă sau fereastră.",
  "play_here": "Joacă aici",
  "turn_upright": "Ține telefonul vertical ca să joci."
 },
 "ru": {
  "canvas_name": "Zelmo, китайские шашки",
  "could_not_start": "Не удалось запустить Zelmo.",
  "loading": "Загрузка…",
  "open_elsewhere": "Zelmo уже открыта в другой вкладке или окне.",
  "play_here": "Играть здесь",
  "turn_upright": "Поверните телефон вертикально, чтобы играть."
 },
 "tr": {
  "canvas_name": "Zelmo, Çin daması",
  "could_not_start": "Zelmo başlatılamadı.",
  "loading": "Yükleniyor…",
  "open_elsewhere": "Zelmo başka bir sekmede veya pencerede açık.",
  "play_here": "Burada oyna",
  "turn_upright": "Oynamak için telefonunu dik tut."
 },
 "uk": {
  "canvas_name": "Zelmo, китайські шашки",
  "could_not_start": "Не вдалося запустити Zelmo.",
  "loading": "Завантаження…",
  "open_elsewhere": "Zelmo вже відкрито в іншій вкладці чи вікні.",
  "play_here": "Грати тут",
  "turn_upright": "Поверніть телефон вертикально, щоб грати."
 },
 "zh": {
  "canvas_name": "Zelmo，中国跳棋",
  "could_not_start": "Zelmo 无法启动。",
  "loading": "加载中…",
  "open_elsewhere": "Zelmo 已在另一个标签页或窗口中打开。",
  "play_here": "在这里玩",
  "turn_upright": "请把手机竖过来玩。"
 }
};
