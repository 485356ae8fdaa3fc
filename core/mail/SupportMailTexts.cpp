/*
 * Holds the wording of the support mail, one row per language, and finds a row by its language
 * key. SupportMail joins these pieces as they stand, so each label carries its own colon and
 * spacing: "Game: " ends in a blank because the name follows at once, while the Chinese and
 * Japanese labels end in a full-width colon and need none. Greetings bring their own comma, and
 * line feeds are added by SupportMail, not here. The cells are filled by position, so two texts
 * swapped within a row would still compile and only show up in the mail.
 */
#include "core/mail/SupportMailTexts.h"

namespace qm {

// Columns: language, greeting, game, version, issue, level, comment, subject, device OS,
// device manufacturer, device model, game name.
const std::array<SupportMailRow, 26> kSupportMailRows = {{
    {"english", "Hello VEK,", "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : ",
     "Regarding Issue/Feedback", "Device OS : ", "Device Manufacturer : ", "Device Model : ", "Quellmere"},
    {"arabic", "مرحبا VEK,", "اللعبة: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : ", "بخصوص مشكلة/ملاحظات",
     "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : ", "كويلمير"},
    {"french", "Bonjour VEK,", "Jeu : ", "Pour la version : ", "Décrivez votre problème : ", "Pour le niveau : ",
     "Commentaire : ", "Concernant un problème/un avis",
     "OS de l'appareil : ", "Fabricant de l'appareil : ", "Modèle de l'appareil : ", "Quellmere"},
    {"german", "Hallo VEK,", "Spiel: ", "für Version: ", "schreibe dein Problem: ", "für das Niveau: ", "Kommentar: ",
     "in Bezug auf Problem oder Feedback", "Geräte-OS: ", "Gerätehersteller: ", "Gerätemodell: ", "Quellmere"},
    {"greek", "Γεια σας VEK,", "Παιχνίδι: ", "Για την έκδοση: ", "Γράψτε το πρόβλημά σας : ", "Για το επίπεδο: ",
     "Σχόλιο : ", "Σχετικά με πρόβλημα/σχόλια",
     "Λειτουργικό σύστημα συσκευής : ", "Κατασκευαστής συσκευής : ", "Μοντέλο συσκευής : ", "Κουέλμιρ"},
    {"italian", "Ciao VEK,", "Gioco: ", "Per la versione: ", "Scrivi il tuo problema : ", "Per il livello: ",
     "Commento : ", "Riguardo a problema/feedback", "Sistema operativo del dispositivo : ",
     "Produttore del dispositivo : ", "Modello del dispositivo : ", "Quellmere"},
    {"polish", "Witaj VEK,",
     "Gra: ", "Dla wersji: ", "Opisz swój problem : ", "Dla poziomu: ", "Komentarz : ", "Dotyczy problemu/opinii",
     "System operacyjny urządzenia : ", "Producent urządzenia : ", "Model urządzenia : ", "Quellmere"},
    {"portuguese", "Olá VEK,", "Jogo: ", "Para a versão: ", "Escreva o seu problema : ", "Para o nível: ",
     "Comentário : ", "Sobre problema/feedback",
     "SO do dispositivo : ", "Fabricante do dispositivo : ", "Modelo do dispositivo : ", "Quellmere"},
    {"russian", "Здравствуйте, VEK,", "Игра: ", "Для версии: ", "Опишите вашу проблему : ", "Для уровня: ",
     "Комментарий : ", "По поводу проблемы/отзыва",
     "ОС устройства : ", "Производитель устройства : ", "Модель устройства : ", "Квеллмир"},
    {"turkish", "Merhaba VEK,", "Oyun: ", "Sürüm için: ", "Sorununuzu yazın : ", "Seviye için: ", "Yorum : ",
     "Sorun/Geri Bildirim Hakkında", "Cihaz İşletim Sistemi : ", "Cihaz Üreticisi : ", "Cihaz Modeli : ", "Quellmere"},
    {"chineses", "你好 VEK,", "游戏：", "适用版本：", "请写下您的问题：", "所在关卡：", "评论：", "关于问题/反馈",
     "设备操作系统：", "设备制造商：", "设备型号：", "奎尔米尔"},
    {"chineseT", "你好 VEK,", "遊戲：", "適用版本：", "請寫下您的問題：", "所在關卡：", "評論：", "關於問題/意見回饋",
     "裝置作業系統：", "裝置製造商：", "裝置型號：", "奎爾米爾"},
    {"danish", "Hej VEK,", "Spil: ", "Til version: ", "Skriv dit problem : ", "Til niveau: ", "Kommentar : ",
     "Vedrørende problem/feedback", "Enhedens OS : ", "Enhedens producent : ", "Enhedens model : ", "Quellmere"},
    {"japanese", "こんにちは VEK,", "ゲーム：", "対象バージョン：", "問題を書いてください：", "対象レベル：",
     "コメント：", "問題・フィードバックについて", "デバイスOS：", "デバイスメーカー：", "デバイスモデル：",
     "クウェルミア"},
    {"korean", "안녕하세요?,", "게임: ", "해당 버전: ", "문제를 적어 주세요 : ", "해당 레벨: ", "의견 : ",
     "문제/피드백 관련", "기기 OS : ", "기기 제조사 : ", "기기 모델 : ", "퀠미어"},
    {"malay", "Helo VEK,", "Permainan: ", "Untuk Versi: ", "Tulis Masalah Anda : ", "Untuk Tahap: ", "Komen : ",
     "Berkenaan Masalah/Maklum Balas", "OS Peranti : ", "Pengeluar Peranti : ", "Model Peranti : ", "Quellmere"},
    {"spanish", "Hola VEK,", "Juego: ", "Para la versión: ", "Escribe tu problema : ", "Para el nivel: ",
     "Comentario : ", "Sobre un problema/comentarios",
     "SO del dispositivo : ", "Fabricante del dispositivo : ", "Modelo del dispositivo : ", "Quellmere"},
    {"swedish", "Hej VEK,", "Spel: ", "För version: ", "Skriv ditt problem : ", "För nivå: ", "Kommentar : ",
     "Angående problem/feedback", "Enhetens OS : ", "Enhetens tillverkare : ", "Enhetens modell : ", "Quellmere"},
    {"vietnamese", "Xin chào VEK,", "Trò chơi: ", "Cho phiên bản: ", "Hãy viết vấn đề của bạn : ", "Cho cấp độ: ",
     "Bình luận : ", "Về vấn đề/phản hồi",
     "Hệ điều hành thiết bị : ", "Nhà sản xuất thiết bị : ", "Mẫu thiết bị : ", "Quellmere"},
    {"dutch", "Hallo VEK,",
     "Spel: ", "Voor versie: ", "Beschrijf je probleem : ", "Voor level: ", "Opmerking : ", "Betreft probleem/feedback",
     "Besturingssysteem van apparaat : ", "Fabrikant van apparaat : ", "Model van apparaat : ", "Quellmere"},
    {"czech", "Dobrý den VEK,", "Hra: ", "Pro verzi: ", "Popište svůj problém : ", "Pro úroveň: ", "Komentář : ",
     "Ohledně problému/zpětné vazby", "OS zařízení : ", "Výrobce zařízení : ", "Model zařízení : ", "Quellmere"},
    {"hebrew", "שלום VEK,", "משחק: ", "עבור גרסה: ", "כתוב את הבעיה שלך : ", "עבור שלב: ", "תגובה : ",
     "בנוגע לבעיה/משוב", "מערכת ההפעלה של המכשיר : ", "יצרן המכשיר : ", "דגם המכשיר : ", "קוולמיר"},
    {"thailand", "สวัสดี VEK,", "เกม: ", "สำหรับเวอร์ชัน: ", "เขียนปัญหาของคุณ : ", "สำหรับด่าน: ", "ความคิดเห็น : ",
     "เกี่ยวกับปัญหา/ข้อเสนอแนะ", "ระบบปฏิบัติการของอุปกรณ์ : ", "ผู้ผลิตอุปกรณ์ : ", "รุ่นของอุปกรณ์ : ", "เควลเมียร์"},
    {"hungarian", "Helló vek,", "Játék: ", "Verzióhoz: ", "Írd le a problémádat : ", "Szinthez: ", "Megjegyzés : ",
     "Probléma/visszajelzés ügyében",
     "Eszköz operációs rendszere : ", "Eszköz gyártója : ", "Eszköz modellje : ", "Quellmere"},
    {"indonesia", "Halo vek,,", "Permainan: ", "Untuk Versi: ", "Tulis Masalah Anda : ", "Untuk Level: ", "Komentar : ",
     "Mengenai Masalah/Masukan", "OS Perangkat : ", "Produsen Perangkat : ", "Model Perangkat : ", "Quellmere"},
    {"hindi", "नमस्ते वीईके,", "गेम: ", "संस्करण के लिए: ", "अपनी समस्या लिखें : ", "स्तर के लिए: ", "टिप्पणी : ",
     "समस्या/प्रतिक्रिया के संबंध में", "डिवाइस ओएस : ", "डिवाइस निर्माता : ", "डिवाइस मॉडल : ", "क्वेलमियर"},
}};

// The key must match exactly, case included: "english" finds the first row, "English" finds none.
// Keys are the game's own spellings, such as "chineses", "chineseT", "thailand" and "indonesia",
// not standard language codes, so a key changed here must change wherever the language is set. The
// answer points into the constant table, which lasts as long as the program: callers may keep the
// pointer and must not delete it. Once the static data is set up, nothing changes the rows, so
// repeated lookups of one key give the same row.
const SupportMailRow* supportMailRow(std::string_view language) {
    // Searches from the top and stops at the first match, so a second row with the same key would
    // never be reached. Position means nothing to the lookup, and rows can be reordered freely.
    // The row count is part of the array's type: a further language needs the 26 raised as well,
    // and a removed row needs it lowered, or an empty row would remain at the end, with an empty
    // key that an empty language would match.
    for (const SupportMailRow& row : kSupportMailRows)
        if (row.language == language) return &row;
    // No default language is put in here. contactDetails takes the null as its sign to answer
    // false and leave the fields alone, so after a switch to an unknown language the mail keeps
    // the texts of the previous one.
    return nullptr;
}

}  // namespace qm
