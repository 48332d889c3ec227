/*
 * Checks attachment rows, stores their bytes in the database and opens a stored attachment in the
 * program the system associates with it. Storing goes from LeArquivo to GravaConteudo, keyed by
 * the attachment id. Opening goes through Aberturas::Abre, which reads name and bytes, cleans the
 * name, asks before opening a type that can run programs, and writes a private copy. Each
 * Aberturas object lists its copies and deletes them when its screen hides or the object is
 * destroyed. Refusals go through Recusa, and the code after each call relies on it not returning.
 */
#include "payables/AnexosArquivo.h"

#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QSet>

#include <atomic>
#include <exception>

#include "frame/U_VELMO_SQL.h"
#include "payables/AnexosArquivo_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace payables::anexos {

using namespace platform::ui;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

// Each opening gets a number of its own in this process; the prefix keeps copies apart.
std::atomic<qint64> contadorAberturas{0};

// The result keeps the dot: "a.tar.gz" gives ".gz". A name without a dot gives an empty string,
// and one whose only dot comes first is all extension.
QString extensao(const QString& nome) {
    const qsizetype ponto = nome.lastIndexOf(u'.');
    return ponto < 0 ? QString() : nome.mid(ponto);
}

}  // namespace

QString NomeLocal(const QString& nomeArquivo) {
    QString nome = nomeArquivo;
    // Both separators count whatever the platform, since the stored name may come from another
    // system. With neither present the maximum is -1 and the name stays whole.
    const qsizetype barra = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    if (barra >= 0) nome = nome.mid(barra + 1);
    QString limpo;
    limpo.reserve(nome.size());
    for (QChar c : nome)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f) limpo += c;
    // The extension is set aside first because dots in the base become "_": "C:\docs\nota 1.2.pdf"
    // ends as "nota_1_2.pdf", still tied to its program.
    const QString ext = extensao(limpo);
    QString base = velmo::SubstituiTexto(limpo, ext, QString());
    static const QString trocados = QStringLiteral(" \"%*,./:<>?\\|");
    for (QChar& c : base)
        if (trocados.contains(c)) c = u'_';
    return base + ext;
}

bool PodeExecutarProgramas(const QString& nomeArquivo, const QByteArray& conteudo) {
    static const QSet<QString> tipos = {QStringLiteral(".exe"), QStringLiteral(".bat"), QStringLiteral(".cmd"), QStringLiteral(".com"),
                                        QStringLiteral(".scr"), QStringLiteral(".msi"), QStringLiteral(".ps1"), QStringLiteral(".sh"),
                                        QStringLiteral(".run"), QStringLiteral(".appimage"), QStringLiteral(".desktop"),
                                        QStringLiteral(".js"), QStringLiteral(".vbs"), QStringLiteral(".jar"), QStringLiteral(".py"),
                                        QStringLiteral(".docm"), QStringLiteral(".xlsm"), QStringLiteral(".pptm")};
    // Lowercasing makes ".EXE" match too. A listed extension decides alone; otherwise the first
    // bytes do, so a "foto.png" that starts with "MZ" also returns true.
    if (tipos.contains(extensao(nomeArquivo).toLower())) return true;
    // Programs and scripts under another name: ELF, the Windows executable header, "#!".
    return conteudo.startsWith("\x7f" "ELF") || conteudo.startsWith("MZ") || conteudo.startsWith("#!");
}

// Values are trimmed, so a field of spaces counts as empty. The file name is tested first, and a
// row lacking both fields reports only that one.
void VerificaLinha(platform::db::DataSet& linha) {
    const auto vazio = [&linha](const char* c) { return linha.FieldByName(QString::fromLatin1(c)).AsString().trimmed().isEmpty(); };
    if (vazio("NOME_ARQUIVO"))
        Recusa(u("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."), MsgDlgType::mtError);
    if (vazio("DESCRICAO"))
        Recusa(u("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."), MsgDlgType::mtError);
}

QByteArray LeArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        Recusa(u("Não foi possível ler o arquivo \"") + caminho + u("\". Verifique se ele existe e se você pode lê-lo."),
               MsgDlgType::mtError);
    // readAll returns whatever it got before a failure, so error() is what tells a partial read
    // from a complete one. An empty file passes as an empty array.
    QByteArray conteudo = f.readAll();
    if (f.error() != QFileDevice::NoError)
        Recusa(u("Não foi possível ler o arquivo \"") + caminho + u("\" inteiro. Nada foi gravado."), MsgDlgType::mtError);
    return conteudo;
}

void GravaConteudo(Origem origem, qint64 idAnexo, const QByteArray& conteudo) {
    // Both statements take the same two parameters, ARQUIVO and ID_ANEXO; origem only picks which
    // one runs.
    platform::db::Sql s(origem == Origem::Nota ? GravaArquivoNotaEntradaAnexo_SQL : GravaArquivoTituloPagarAnexo_SQL, {});
    s.Param(QStringLiteral("ARQUIVO")).setAsBlob(conteudo);
    s.Bind("ID_ANEXO", idAnexo);
    s.Exec();
}

QString PastaTrabalho() {
    try {
        return platform::os::privateCacheFolder(QStringLiteral("QUORVANE"));
    } catch (const std::exception& e) {
        // There is no return after this call, so Recusa must leave by throwing.
        Recusa(QString::fromUtf8(e.what()), MsgDlgType::mtError);
    }
}

namespace {
// The screen's own closing (not a minimised window) removes the copies.
class RemoveAoFechar : public QObject {
public:
    explicit RemoveAoFechar(Aberturas& a) : aberturas_(a) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Qt marks a hide that comes from the window system, such as minimising, as spontaneous;
        // copies must survive that. Returning false lets the screen handle the event as usual.
        if (e->type() == QEvent::Hide && !e->spontaneous()) aberturas_.RemoveArquivos();
        return false;
    }

private:
    Aberturas& aberturas_;
};
}  // namespace

Aberturas::Aberturas(QWidget* tela) {
    if (!tela) return;
    // The filter has no Qt parent: aoFechar_ owns it, so it goes away with the Aberturas it refers
    // to, and Qt then drops it from the screen. Without a screen, the copies stay until
    // RemoveArquivos is called or the object is destroyed.
    aoFechar_ = std::make_unique<RemoveAoFechar>(*this);
    tela->installEventFilter(aoFechar_.get());
}

Aberturas::~Aberturas() { RemoveArquivos(); }

void Aberturas::RemoveArquivos() {
    for (const QString& a : arquivos_) QFile::remove(a);
    // Emptying the list leaves the destructor nothing to repeat after a hide, and lets the same
    // object open more attachments if the screen is shown again.
    arquivos_.clear();
}

void Aberturas::Abre(Origem origem, qint64 idAnexo) {
    platform::db::Sql leitura(origem == Origem::Nota ? LeArquivoNotaEntradaAnexo_SQL : LeArquivoTituloPagarAnexo_SQL,
                              {{"ID_ANEXO", idAnexo}});
    auto& q = leitura.Open();
    if (q.IsEmpty()) Recusa(u("O anexo não foi encontrado. Ele pode ter sido excluído por outro usuário."), MsgDlgType::mtWarning);
    // Name and bytes are taken out before the query closes, so it isn't held open while the
    // question below waits for an answer.
    const QString nome = q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    const QByteArray conteudo = q.FieldByName(QStringLiteral("ARQUIVO")).Value().toByteArray();
    q.Close();
    const QString local = NomeLocal(nome);
    // The cleaned name is tested, the same one the copy will carry. "No" is the default button,
    // and any answer but "Yes" leaves before anything is written.
    if (PodeExecutarProgramas(local, conteudo) &&
        MessageDlg(u("O arquivo ") + local + u(" é de um tipo que pode executar programas. Deseja abri-lo mesmo assim?"),
                   MsgDlgType::mtWarning, mbYes | mbNo, mbNo) != mrYes)
        return;
    const QString pasta = PastaTrabalho();
    QFile f;
    for (int tentativa = 0;; ++tentativa) {
        // The counter advances on every try, so a clash leads to a new name: attachment 42 might
        // try "42-7-nota.pdf", then "42-8-nota.pdf". The folder is joined as it stands, with no
        // separator added here.
        f.setFileName(pasta + QString::number(idAnexo) + u'-' + QString::number(++contadorAberturas) + u'-' + local);
        // NewOnly: a name already there (an earlier run's copy, a planted link) is never reused.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) break;
        // A failed open with no file of that name isn't a clash, so another number wouldn't help
        // and it refuses at once. Real clashes get up to 101 tries.
        if (!f.exists() || tentativa >= 100)
            Recusa(u("Não foi possível gravar o arquivo ") + local + u(" na pasta de trabalho ") + pasta + u("."), MsgDlgType::mtError);
    }
    // The flush belongs to the test because write may only fill a buffer, and a full disk can show
    // up only here. A partial copy is removed rather than opened.
    const bool gravou = f.write(conteudo) == conteudo.size() && f.flush();
    f.close();
    if (!gravou) {
        f.remove();
        Recusa(u("Não foi possível gravar o arquivo ") + local + u(" na pasta de trabalho ") + pasta + u("."), MsgDlgType::mtError);
    }
    // Listed before opening, so the copy is still cleaned up when no program accepts it and Recusa
    // leaves the method.
    arquivos_ << f.fileName();
    if (!platform::os::openFile(f.fileName()))
        Recusa(u("Não foi possível abrir o arquivo ") + local + u(". Verifique se há um programa associado a este tipo de arquivo."),
               MsgDlgType::mtError);
}

}  // namespace payables::anexos
