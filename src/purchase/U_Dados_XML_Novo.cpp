/*
 * Runs the dialog that fetches one fiscal document and hands it to the import screen of its layout
 * version. The two radio groups choose the path: an NF-e comes from the server, or from a signed
 * file in developer mode, while a CT-e comes from a picked file or from a folder searched by key.
 * preparaServidor must succeed before an import, because it sets the company, group and CNPJ used
 * later. All paths end in abreTela, whose request carries callbacks: the screen calls back to
 * check an NF-e, to clear the key and, after saving, to move a folder file to the backup.
 */
#include "purchase/U_Dados_XML_Novo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRegularExpression>

#include "edoc/U_eDocServidor.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/DocumentoXml.h"
#include "platform/fiscal/Erros.h"
#include "platform/net/Net.h"
#include "platform/os/Settings.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/ChaveAcessoNotaEntrada.h"
#include "purchase/ConexaoServidorXml.h"
#include "purchase/ChaveAcessoNotaEntrada_SQL.h"
#include "purchase/U_Dados_XML_Novo_SQL.h"
#include "purchase/VerificacaoXmlFornecedor.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

GlobalForm<TF_Dados_XML_Novo> F_Dados_XML_Novo;
QString IdentificacaoAmbienteDadosXML;

namespace {

// Shared by both typing routes of EditChave. It equals the 44 digits of an access key, so a typed
// key fits exactly.
constexpr int kMaxDigitado = 44;

// An edit that takes at most 44 typed characters; a text the program sets is kept whole.
class EditChave : public Edit {
public:
    EditChave(QWidget* parent, const QString& name) : Edit(parent, name) {}
    // Typing driven by the program is cut like the keyboard's. setText is not overridden, which
    // lets a chosen path longer than 44 characters stay whole.
    void TypeText(const QString& t) override { Edit::TypeText(t.left(kMaxDigitado)); }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Only printable characters count as insertions. Backspace, arrows and Ctrl shortcuts must
        // still pass when the field is full, or the clerk could not correct it.
        const bool insere = !e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
        // Selected text is about to be replaced, so it does not count. With 44 characters and 4
        // selected the sum is 40 and the key passes; with none selected it is 44 and the key is
        // swallowed.
        if (insere && text().size() - selectedText().size() >= kMaxDigitado) return;
        Edit::keyPressEvent(e);
    }
};

// Adds the extension only when the name has none: "nota" becomes "nota.xml", while "nota.txt" and
// "nota.xml" stay as they are. Calling it twice on a name therefore changes nothing more.
QString comXml(const QString& nome) { return QFileInfo(nome).suffix().isEmpty() ? nome + QStringLiteral(".xml") : nome; }

// Lets a formatted CNPJ be compared with a bare one: "12.345.678/0001-00" becomes
// "12345678000100". A text without digits gives an empty string.
QString digitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}

// The folding table, applied in order, each pair everywhere in the text.
const char* const kDobras[][2] = {
    {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ä", "A"}, {"Ã", "A"}, {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ä", "a"}, {"ã", "a"},
    {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"},
    {"Í", "I"}, {"Ì", "I"}, {"Î", "I"}, {"Ï", "I"}, {"í", "i"}, {"ì", "i"}, {"î", "i"}, {"ï", "i"},
    {"Ó", "O"}, {"Ò", "O"}, {"Ô", "O"}, {"Ö", "O"}, {"Õ", "O"}, {"ó", "o"}, {"ò", "o"}, {"ô", "o"}, {"ö", "o"}, {"õ", "o"},
    {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"}, {"ú", "u"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"},
    {"Ç", "C"}, {"ç", "c"}, {"ý", "y"}, {"Ý", "Y"},
    {"%", "e"}, {"$", "s"}, {"&", "e"}, {"#", "e"}, {"@", "a"}, {"°", ""}, {"º", ""}, {"ª", ""}, {"^", ""}, {"~", ""}, {"´", ""}, {"`", ""},
    {"Å", "A"}, {"Æ", "A"}, {"Ð", "D"}, {"Ø", "O"}, {"Þ", "P"}, {"ß", "B"}, {"ð", "O"}, {"ø", "O"}, {"þ", "P"}, {"ÿ", "y"},
    {"Ã‡Ãƒ", "CA"}, {"*", ""}, {"A‡", "C"}, {"i»¿", ""}, {"¿", ""}, {"A§", "C"}, {"A£", "a"}, {"‡", ""}, {"A£o", "ao"}, {"A©", "e"},
    {"§", ""}, {"£", ""}, {"©", ""},
};

// Built on the first call and then reused. VerificaRespostaServidor puts the same text in its
// warning box and in the exception it raises.
const QString& guiaNaoEncontrada() {
    static const QString texto = QStringList{QStringLiteral("Nota Fiscal não encontrada! "),
                                             QStringLiteral("Por favor, verifique estes passos:"),
                                             QString(),
                                             QStringLiteral("1) Integridade do XML ( Pode estar corrompido)."),
                                             QStringLiteral("2) Está salvo em formato ANSI."),
                                             QStringLiteral("Caso afirmativo siga os seguintes passos:"),
                                             QStringLiteral("1) Descarte o XML enviado pelo fornecedor."),
                                             QStringLiteral("2) Efetue o download do XML no site da receita federal utilizando a chave de "
                                                            "acesso da nota e o Certificado Digital."),
                                             QStringLiteral("3) Salve em formato ANSI."),
                                             QStringLiteral("4) Importe novamente na pasta do edoc."),
                                             QStringLiteral("5) Tente novamente.")}
                                     .join(QStringLiteral("\r\n"));
    return texto;
}

// A name in `pasta` that no file has yet: the name itself, else "name_1.xml", "name_2.xml" ...
QString nomeLivre(const QDir& pasta, const QString& nome) {
    if (!QFileInfo::exists(pasta.filePath(nome))) return pasta.filePath(nome);
    const QFileInfo f(nome);
    // Ends at the first free number. If "nota.xml" and "nota_1.xml" exist, the result is
    // "nota_2.xml". completeBaseName cuts only the last suffix, so "a.b.xml" gives "a.b_1.xml".
    // The name is not reserved here, so moverXML still has to create the file in a mode that
    // refuses an existing one.
    for (int i = 1;; ++i) {
        const QString outro = f.completeBaseName() + u'_' + QString::number(i) + (f.suffix().isEmpty() ? QString() : u'.' + f.suffix());
        if (!QFileInfo::exists(pasta.filePath(outro))) return pasta.filePath(outro);
    }
}

}  // namespace

// Builds the controls and queries first and connects the handlers last, since the handlers use
// nearly all of them. The initial layout is the NF-e one: no browse buttons, no folder fields and
// the import type disabled.
TF_Dados_XML_Novo::TF_Dados_XML_Novo(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_Dados_XML_Novo"));
    setWindowTitle(QStringLiteral("Dados XML"));
    resize(560, 250);
    KeyPreview = true;
    F_Dados_XML_Novo = this;

    B_Importa = ToolBar1->AddButton(QStringLiteral("B_Importa"), QStringLiteral("&Importa"), QStringLiteral("Importar arquivo"));
    B_Importa->stackUnder(B_Sair);
    ToolBar1->PlaceInOrder();
    Importar1 = PopupMenu3->AddItem(QStringLiteral("Importar1"), QStringLiteral("Importa"));

    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(8, 8, 8, 8);
    RGPTIPO = new RadioGroup(Panel_Client, QStringLiteral("RGPTIPO"), QStringLiteral("Tipo Documento"));
    RGPTIPO->SetItems({QStringLiteral("NFe"), QStringLiteral("CTe")});
    RGTipoImportacao = new RadioGroup(Panel_Client, QStringLiteral("RGTipoImportacao"), QStringLiteral("Tipo Importação"));
    RGTipoImportacao->SetItems({QStringLiteral("Arquivo"), QStringLiteral("Pasta")});
    g->addWidget(RGPTIPO, 0, 0, 1, 2);
    g->addWidget(RGTipoImportacao, 0, 2, 1, 2);

    lblComando = new Label(Panel_Client, QStringLiteral("lblComando"), QStringLiteral("Chave de Acesso"));
    edt_ChaveAcesso = new EditChave(Panel_Client, QStringLiteral("edt_ChaveAcesso"));
    b_arquivo = new SpeedButton(Panel_Client, QStringLiteral("b_arquivo"), QStringLiteral("..."));
    btnImportacaoPasta = new SpeedButton(Panel_Client, QStringLiteral("btnImportacaoPasta"), QStringLiteral("..."));
    lblChaveAcesso = new Label(Panel_Client, QStringLiteral("lblChaveAcesso"), QStringLiteral("Chave de Acesso"));
    edtChaveAcesso = new EditChave(Panel_Client, QStringLiteral("edtChaveAcesso"));
    lblCaminhoBackup = new Label(Panel_Client, QStringLiteral("lblCaminhoBackup"), QStringLiteral("Mover para"));
    edtCaminhoBackup = new EditChave(Panel_Client, QStringLiteral("edtCaminhoBackup"));
    btnCaminhoBackup = new SpeedButton(Panel_Client, QStringLiteral("btnCaminhoBackup"), QStringLiteral("..."));
    g->addWidget(lblComando, 1, 0);
    g->addWidget(edt_ChaveAcesso, 1, 1, 1, 2);
    g->addWidget(b_arquivo, 1, 3);
    // Shares its grid cell with b_arquivo. The mode handlers must keep at most one of the two
    // visible, otherwise they would overlap.
    g->addWidget(btnImportacaoPasta, 1, 3);
    g->addWidget(lblChaveAcesso, 2, 0);
    g->addWidget(edtChaveAcesso, 2, 1, 1, 2);
    g->addWidget(lblCaminhoBackup, 3, 0);
    g->addWidget(edtCaminhoBackup, 3, 1, 1, 2);
    g->addWidget(btnCaminhoBackup, 3, 3);
    g->setRowStretch(4, 1);
    g->setColumnStretch(1, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{b_arquivo, btnImportacaoPasta, btnCaminhoBackup}) w->setVisible(false);
    RGTipoImportacao->setEnabled(false);

    Q_ParametrosEDoc = new Query(this);
    Q_ParametrosEDoc->setObjectName(QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc->SetSql(QString::fromUtf8(Q_ParametrosEDoc_ChaveAcesso_SQL));
    Q_ConsultaNota = new Query(this);
    Q_ConsultaNota->setObjectName(QStringLiteral("Q_ConsultaNota"));
    Q_ConsultaNota->SetSql(QString::fromUtf8(Q_ConsultaNota_DadosXml_SQL));
    Q_CNPJDestinatario = new Query(this);
    Q_CNPJDestinatario->setObjectName(QStringLiteral("Q_CNPJDestinatario"));
    Q_CNPJDestinatario->SetSql(QString::fromUtf8(Q_CNPJDestinatario_DadosXml_SQL));

    OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); };
    RGPTIPO->OnClick = [this](QObject* s) { rdgTipoDocumentoClick(s); };
    RGTipoImportacao->OnClick = [this](QObject* s) { RGTipoImportacaoClick(s); };
    b_arquivo->OnClick = [this](QObject* s) { b_arquivoClick(s); };
    btnImportacaoPasta->OnClick = [this](QObject* s) { btnImportacaoPastaClick(s); };
    btnCaminhoBackup->OnClick = [this](QObject* s) { btnCaminhoBackupClick(s); };
    B_Importa->OnClick = [this](QObject* s) { B_ImportaClick(s); };
    Importar1->OnClick = [this](QObject* s) { Importar1Click(s); };
    // Both edits share these handlers, which work on edt_ChaveAcesso and b_arquivo whichever of
    // the two edits raised the event.
    for (Edit* e : {edt_ChaveAcesso, edtChaveAcesso}) {
        e->OnExit = [this](QObject* s) { edt_ChaveAcessoExit(s); };
        e->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { edt_ChaveAcessoKeyDown(s, k, m); };
    }
    edtCaminhoBackup->OnExit = [this](QObject* s) { edtCaminhoBackupExit(s); };
    edtCaminhoBackup->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { edtCaminhoBackupKeyDown(s, k, m); };
    mostraPasta(false);
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() = default;

bool TF_Dados_XML_Novo::modoCTe() const { return RGPTIPO->ItemIndex() == 1; }
// Both groups must be tested, because RGTipoImportacao keeps its index while it is disabled for an
// NF-e. With NFe chosen and "Pasta" left over from before, this is still false.
bool TF_Dados_XML_Novo::modoPasta() const { return modoCTe() && RGTipoImportacao->ItemIndex() == 1; }

// Switches the controls that only the folder import uses. b_arquivo is not among them, so callers
// set it separately.
void TF_Dados_XML_Novo::mostraPasta(bool sim) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup, edtCaminhoBackup, btnCaminhoBackup,
                                                     btnImportacaoPasta})
        w->setVisible(sim);
}

void TF_Dados_XML_Novo::FormCreate(QObject* sender) {
    TF_Single_Form5::FormCreate(sender);
    edt_ChaveAcesso->clear();
    edtChaveAcesso->clear();
    edtCaminhoBackup->clear();
    RGPTIPO->SetItemIndex(0);
    RGTipoImportacao->SetItemIndex(0);
}

void TF_Dados_XML_Novo::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    FocaSePuder(edt_ChaveAcesso);
    // Developer mode does not survive from one showing to the next: each starts out reading from
    // the server, with the plain title to match.
    vAtivaModoDesenvolvedor = false;
    setWindowTitle(QStringLiteral("Dados XML"));
}

void TF_Dados_XML_Novo::FormKeyDown(QObject*, int& key, Qt::KeyboardModifiers shift) {
    // Reading a local file instead of the server is for the developers' stations only.
    if (qEnvironmentVariable("VELMO_MODO_DESENVOLVEDOR") != QLatin1String("1")) return;
    // The mask demands both Shift and Ctrl but ignores other modifiers, so Ctrl+Shift+Alt+M
    // toggles the mode as well.
    if (key != Qt::Key_M || (shift & (Qt::ShiftModifier | Qt::ControlModifier)) != (Qt::ShiftModifier | Qt::ControlModifier)) return;
    vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
    setWindowTitle(vAtivaModoDesenvolvedor ? QStringLiteral("Dados XML - Modo Desenvolvedor Ativado") : QStringLiteral("Dados XML"));
    // Zeroing the key marks it as handled, so the chord is not also treated as input.
    key = 0;
}

// Lays the dialog out for the chosen document type and clears the fields, since a key, a file and
// a folder share edt_ChaveAcesso and a leftover of one would be read as another. It and
// RGTipoImportacaoClick call each other, but this one calls across only at index 1 and the other
// only at a different index, so the calls end after one hop.
void TF_Dados_XML_Novo::rdgTipoDocumentoClick(QObject*) {
    if (!modoCTe()) {
        lblComando->SetCaption(QStringLiteral("Chave de Acesso"));
        b_arquivo->setVisible(false);
        RGTipoImportacao->setEnabled(false);
        mostraPasta(false);
        edt_ChaveAcesso->clear();
    } else if (RGTipoImportacao->ItemIndex() == 1) {
        // The folder controls follow the folder mode, or the folder import would check fields
        // the clerk cannot see.
        RGTipoImportacao->setEnabled(true);
        // The folder handler fills the edits from the settings, hence the return: falling out of
        // the branch would only repeat the clearing of the key.
        RGTipoImportacaoClick(RGTipoImportacao);
        return;
    } else {
        lblComando->SetCaption(QStringLiteral("Arquivo XML"));
        b_arquivo->setVisible(true);
        RGTipoImportacao->setEnabled(true);
        mostraPasta(false);
        edt_ChaveAcesso->clear();
    }
    edtChaveAcesso->clear();
}

// Takes care of the folder layout alone; for "Arquivo" it leaves everything to
// rdgTipoDocumentoClick. The folders come back from the user's settings, but the key to search for
// starts empty because it differs for each document.
void TF_Dados_XML_Novo::RGTipoImportacaoClick(QObject* sender) {
    if (RGTipoImportacao->ItemIndex() != 1) {
        rdgTipoDocumentoClick(sender);
        return;
    }
    lblComando->SetCaption(QStringLiteral("Caminho"));
    mostraPasta(true);
    b_arquivo->setVisible(false);
    edt_ChaveAcesso->setText(carregarRegistro(QStringLiteral("caminho")));
    edtCaminhoBackup->setText(carregarRegistro(QStringLiteral("caminhoBackup")));
    edtChaveAcesso->clear();
}

void TF_Dados_XML_Novo::edt_ChaveAcessoKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    // F3 is a shortcut for the browse button and follows its visibility, so it does nothing where
    // no file is to be picked.
    if (key == Qt::Key_F3 && b_arquivo->isVisible()) b_arquivo->Click();
}

void TF_Dados_XML_Novo::edtCaminhoBackupKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3 && btnCaminhoBackup->isVisible()) btnCaminhoBackup->Click();
}

void TF_Dados_XML_Novo::b_arquivoClick(QObject*) {
    FileRequest r;
    r.filter = QStringLiteral("xml|*.xml");
    if (!DialogService::Instance().OpenDialog(r)) return;
    // The mode is tested again after the dialog, so a path never lands in the field while it holds
    // an NF-e key or a folder.
    if (modoCTe() && RGTipoImportacao->ItemIndex() == 0) edt_ChaveAcesso->setText(comXml(r.fileName));
}

void TF_Dados_XML_Novo::btnImportacaoPastaClick(QObject*) {
    // The variable goes in as the remembered folder and comes out as the chosen one. On cancel the
    // method returns before touching the edit or the setting.
    QString pasta = carregarRegistro(QStringLiteral("caminho"));
    if (!DialogService::Instance().SelectFolder(QStringLiteral("Selecione uma pasta"), pasta)) return;
    edt_ChaveAcesso->setText(pasta);
    // Stored at once, so the choice is remembered even if the clerk never enters and leaves the
    // edit.
    salvarRegistro(pasta, QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::btnCaminhoBackupClick(QObject*) {
    QString pasta = carregarRegistro(QStringLiteral("caminhoBackup"));
    if (!DialogService::Instance().SelectFolder(QStringLiteral("Selecione uma pasta"), pasta)) return;
    edtCaminhoBackup->setText(pasta);
    salvarRegistro(pasta, QStringLiteral("caminhoBackup"));
}

void TF_Dados_XML_Novo::edt_ChaveAcessoExit(QObject*) {
    // For an NF-e the field holds a key, which must not overwrite the remembered path. An empty
    // field also leaves the stored value alone, so clearing it does not forget the folder.
    if (edt_ChaveAcesso->text().isEmpty() || !modoCTe()) return;
    // Only a file name gets the extension; in folder mode ".xml" would turn the folder into a path
    // that does not exist.
    if (RGTipoImportacao->ItemIndex() == 0) edt_ChaveAcesso->setText(comXml(edt_ChaveAcesso->text()));
    salvarRegistro(edt_ChaveAcesso->text(), QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit(QObject*) {
    if (edtCaminhoBackup->text().isEmpty() || !modoCTe()) return;
    salvarRegistro(edtCaminhoBackup->text(), QStringLiteral("caminhoBackup"));
}

void TF_Dados_XML_Novo::salvarRegistro(const QString& dir, const QString& campo) {
    platform::os::writeUserSetting(QString::fromLatin1(kChaveRegistroImportacaoXML), campo, dir);
}

QString TF_Dados_XML_Novo::carregarRegistro(const QString& campo) {
    return platform::os::readUserSetting(QString::fromLatin1(kChaveRegistroImportacaoXML), campo);
}

// Each pair works on the result of the pairs before it, so the table's order is part of the
// outcome. A mis-decoded "é" arrives as "Ã©": the early pair turns "Ã" into "A", and the later
// pair "A©" gives "e". Were the single "©" removed first, only "A" would be left.
QString TF_Dados_XML_Novo::retiraCaracteres(const QString& retorno) {
    QString r = retorno;
    for (const auto& d : kDobras) r.replace(QString::fromUtf8(d[0]), QString::fromUtf8(d[1]));
    return r;
}

// Returns quietly when the answer holds no "EXCEPTION" in any letter case; otherwise it always
// raises. The handle-not-found class is tested first because its name contains "EXCEPTION" too and
// it deserves the guide instead of the raw text.
void TF_Dados_XML_Novo::VerificaRespostaServidor(const QString& texto) {
    if (!texto.toUpper().contains(QLatin1String("EXCEPTION"))) return;
    if (texto.toUpper().contains(QLatin1String("ESPDMANNFEHANDLENOTFOUNDEXCEPTION"))) {
        MessageDlg(guiaNaoEncontrada(), MsgDlgType::mtWarning, mbOK);
        throw rtl::Exception(guiaNaoEncontrada());
    }
    QString resto = texto;
    // Drops at most two leading fields and keeps the message. With "," as the delimiter,
    // "EXCEPTION,EErro,Falha, tente" becomes "Falha, tente": the comma inside the message
    // survives. With no delimiter found, the whole answer is the message.
    for (int i = 0; i < 2 && !delimitador.isEmpty(); ++i) {
        const qsizetype p = resto.indexOf(delimitador);
        if (p >= 0) resto = resto.mid(p + delimitador.size());
    }
    throw rtl::Exception(resto);
}

// The mode decides which argument counts: a CT-e is parsed from sfile and ignores the other two,
// while an NF-e is searched in retorno and ignores sfile.
QString TF_Dados_XML_Novo::retornaVersao(const QStringList& sfile, const QString& retorno, const QString& atual) {
    if (modoCTe()) {
        platform::fiscal::DocumentoXml doc;
        doc.Carrega(sfile.join(QStringLiteral("\r\n")).toUtf8());
        return doc.Vincula("cteProc").Atributo("versao");
    }
    QString versao = atual;
    // The order settles texts that carry several versions: "2.00" returns at once, and "4.00"
    // overwrites "3.10". If none is found the result is `atual`, which is empty for importaNFe and
    // leads to its unsupported-version refusal.
    if (retorno.contains(QLatin1String("versao=\"2.00\""))) return QStringLiteral("2.00");
    if (retorno.contains(QLatin1String("versao=\"3.10\""))) versao = QStringLiteral("3.10");
    if (retorno.contains(QLatin1String("versao=\"4.00\""))) versao = QStringLiteral("4.00");
    return versao;
}

void TF_Dados_XML_Novo::ImportaXML(QObject*, const QVariant& CodigoEmpresa) {
    preparaServidor(CodigoEmpresa);
    // 6.
    RGPTIPO->SetItemIndex(0);
    ShowModal();
}

// Loads the company's parameters and connects the client. The fields that importaNFe sends are
// filled only after the check of missing parameters, so a failed preparation does not replace them
// with partial values.
void TF_Dados_XML_Novo::preparaServidor(const QVariant& CodigoEmpresa) {
    // 1.
    Q_ParametrosEDoc->Close();
    // The query is closed first and reopened with the new company, so a dialog used for several
    // companies does not keep the earlier one's row.
    Q_ParametrosEDoc->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
    Q_ParametrosEDoc->Open();
    codEmpresa = CodigoEmpresa;
    // 2.-5.
    if (!servidor_) servidor_ = std::make_unique<edoc::TClienteServidorEdoc>(this);
    const ConexaoServidorXml conexao = ConectaServidorXml(*Q_ParametrosEDoc, *servidor_);
    if (!conexao.faltas.isEmpty()) {
        // Nothing may leave on the values of an earlier opening.
        servidor_.reset();
        // Only the first missing parameter is reported. With servidor_ now empty, the next click
        // on import prepares the server again instead of going on without one.
        throw rtl::Exception(conexao.faltas.first());
    }
    delimitador = conexao.delimitador;
    IdentificacaoAmbienteDadosXML = Q_ParametrosEDoc->FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsString();
    grupo_ = conexao.grupo;
    cnpj_ = conexao.cnpj;
    ServerURL = servidor_->ServerURL;
}

void TF_Dados_XML_Novo::Importar1Click(QObject*) { B_ImportaClick(B_Importa); }

// Checks the fields in the order the clerk fills them and then takes one of three paths. The
// checks have no return after Recusa, so they depend on it leaving the method; the steps below
// assume that every earlier check passed.
void TF_Dados_XML_Novo::B_ImportaClick(QObject*) {
    // Opened by its name alone: the session's company, its server checked as the opening does.
    if (!servidor_) preparaServidor(velmo::RetornaEmpresa());
    const QString texto = edt_ChaveAcesso->text().trimmed();
    // 1.
    if (texto.isEmpty())
        Recusa(!modoCTe()   ? QStringLiteral("É necessário informar uma chave de acesso! Por favor Verifique!")
               : modoPasta() ? QStringLiteral("É necessário informar o caminho! Por favor Verifique!")
                             : QStringLiteral("É necessário informar um arquivo XML CTe válido! Por favor Verifique!"),
               MsgDlgType::mtWarning, edt_ChaveAcesso);
    // 2. The key names the file searched for: nothing but its 44 digits.
    if (modoPasta()) {
        // The backup folder is required before the search, because the file has to go somewhere
        // once its note is saved.
        if (edtCaminhoBackup->text().trimmed().isEmpty())
            Recusa(QStringLiteral("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"), MsgDlgType::mtWarning,
                   edtCaminhoBackup);
        if (edtChaveAcesso->text().trimmed().isEmpty())
            Recusa(QStringLiteral("É necessário informar a chave a ser localizada! Por favor Verifique!"), MsgDlgType::mtWarning, edtChaveAcesso);
        if (!ChaveAcessoConsultavel(edtChaveAcesso->text()))
            Recusa(QStringLiteral("Informe uma chave válida! Por favor Verifique!"), MsgDlgType::mtWarning, edtChaveAcesso);
    }
    // 3.
    if (modoCTe() && !modoPasta()) {
        // The completed name is written back because importaArquivoCTe reads the edit again, not
        // the text trimmed above. The file tested here and the file opened there are thus the
        // same.
        edt_ChaveAcesso->setText(comXml(edt_ChaveAcesso->text()));
        if (!QFileInfo(edt_ChaveAcesso->text()).isFile()) Recusa(QStringLiteral("Arquivo Inexistente !"), MsgDlgType::mtError, edt_ChaveAcesso);
    }
    // 4.-6.
    if (!modoCTe()) importaNFe(texto);
    else if (!modoPasta()) importaArquivoCTe();
    else importaPastaCTe();
    // Reached only when the import returns normally; errors and refusals leave by exception before
    // this.
    FocaSePuder(edt_ChaveAcesso);
}

// Gets the XML, validates it, picks the screen by version and opens it. Everything runs inside one
// try, so failures show a single kind of box, except refusals by confereNFe, which have already
// told the clerk; recusado_ tells the two apart.
void TF_Dados_XML_Novo::importaNFe(const QString& chaveDigitada) {
    // Cleared at the start because a refused earlier import leaves it true, which would silence
    // the error box of this one.
    recusado_ = false;
    try {
        QString retorno;
        QString chave = chaveDigitada;
        if (!vAtivaModoDesenvolvedor) {
            using platform::net::urlEncode;
            // Each value is encoded on its own, so a character such as "&" or "=" in one cannot
            // end it early or add another parameter.
            retorno = servidor_->get(QStringLiteral("/VoruzizEROVad/nfe/xml?ChaveNota=") + urlEncode(chaveDigitada) +
                                     QStringLiteral("&encode=true&grupo=") + urlEncode(grupo_) + QStringLiteral("&cnpj=") + urlEncode(cnpj_));
        } else {
            // A file from outside the server enters only as its emitter signed it and the
            // authority authorised it.
            QFile arquivo(comXml(chaveDigitada));
            // In developer mode the key field holds a file name, to which ".xml" is added when it
            // has no extension.
            if (!arquivo.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Arquivo Inexistente !"));
            const QByteArray bytes = arquivo.readAll();
            const QString motivo = ConfereAssinaturaProtocolo(bytes);
            if (!motivo.isEmpty()) throw rtl::Exception(QStringLiteral("O arquivo não pode ser importado: ") + motivo + u'.');
            retorno = QString::fromUtf8(bytes);
            platform::fiscal::DocumentoXml doc;
            doc.Carrega(bytes);
            // What was typed is a file name, so the real key is read from the authorisation
            // protocol. The duplicate check in confereNFe needs this key.
            chave = doc.Raiz().Texto("protNFe/infProt/chNFe").trimmed();
        }
        // The server's error line is read before its "|" go: with "|" as the delimiter the
        // message would be run into the class name.
        VerificaRespostaServidor(retorno);
        retorno.remove(u'|');
        {
            // Parsed only to prove that the answer is well-formed XML; the document is discarded
            // and the text itself goes on to the screen. Without this, an answer that is no XML
            // would be reported as an unsupported version.
            platform::fiscal::DocumentoXml doc;
            QString erro;
            if (!doc.TentaCarregar(retorno.toUtf8(), &erro))
                throw rtl::Exception(QStringLiteral("O servidor de XML não devolveu o XML da nota. ") + erro);
        }
        const QString versao = retornaVersao({}, retorno);
        const char* tela = versao == QLatin1String("2.00")   ? velmo::telas::kNotaEntradaDeParaProdutos
                           : versao == QLatin1String("3.10") ? velmo::telas::kNotaEntradaDeParaProdutosV2
                           : versao == QLatin1String("4.00") ? velmo::telas::kNotaEntradaDeParaProdutosV3
                                                             : nullptr;
        // A null screen means the version is none of the three known ones, an empty one included.
        // Nothing is opened for it.
        if (!tela) {
            MessageDlg(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"),
                       MsgDlgType::mtWarning, mbOK);
            rtl::Abort();
        }
        abreTela(tela, retorno, QStringLiteral("NFE"), chave, true);
    } catch (const rtl::EAbort&) {
        // An abort raised by confereNFe comes after its own message, so a second box would only
        // repeat the refusal. The exception still goes on, so the caller stops too.
        if (recusado_) throw;
        MessageBox(QStringLiteral("Operation aborted"), QStringLiteral("Erro ao importar XML"), MB_OK | MB_ICONERROR);
        throw;
    } catch (const std::exception& e) {
        if (recusado_) throw;
        MessageBox(ExceptionMessage(e), QStringLiteral("Erro ao importar XML"), MB_OK | MB_ICONERROR);
        throw;
    }
}

// Packs the document and the callbacks into the request for the screen. Only an NF-e gets
// `confere`, since the taker of a CT-e was checked before this call; a CT-e also passes an empty
// key.
bool TF_Dados_XML_Novo::abreTela(const char* tela, const QString& xml, const QString& especie, const QString& chave, bool nfe) {
    velmo::telas::ImportaXmlDocumento pedido;
    pedido.codigoEmpresa = codEmpresa.toLongLong();
    pedido.chaveAcesso = chave.trimmed();
    pedido.especie = especie;
    pedido.xml = xml;
    if (nfe)
        pedido.confere = [this, chave](const QString& emitente, const QString& destinatario) {
            return confereNFe(chave.trimmed(), emitente, destinatario);
        };
    // The guarded pointer turns null when the dialog is destroyed, so a screen that saves later
    // skips the move instead of using a dead object. The callback is set for every mode, and
    // moverXML itself ignores all but the folder import.
    pedido.aposGravar = [self = QPointer<TF_Dados_XML_Novo>(this)] {
        if (self) self->moverXML();
    };
    pedido.limpaChave = [self = QPointer<TF_Dados_XML_Novo>(this)] {
        if (self) self->edt_ChaveAcesso->clear();
    };
    return ScreenRegistry::Open(QString::fromLatin1(tela), this, pedido);
}

// Queried again on each call, so it follows codEmpresa when the dialog is reused for another
// company. Reduced to digits to match the other side of the comparison.
QString TF_Dados_XML_Novo::cnpjEmpresa() {
    Q_CNPJDestinatario->Close();
    Q_CNPJDestinatario->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codEmpresa);
    Q_CNPJDestinatario->Open();
    return digitos(Q_CNPJDestinatario->FieldByName(QStringLiteral("CGC")).AsString());
}

// Called back by the import screen through `confere`, once it knows the emitter and the recipient.
// It checks duplicate, recipient and supplier in that order, and the first failure ends the
// import. The returned supplier code is the only result of a pass.
long long TF_Dados_XML_Novo::confereNFe(const QString& chave, const QString& cnpjEmitente, const QString& cnpjDestinatario) {
    // Refusals of the loaded document end the import without the error box of the loading.
    recusado_ = true;
    // Duplicate.
    Q_ConsultaNota->Close();
    Q_ConsultaNota->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codEmpresa);
    Q_ConsultaNota->ParamByName(QStringLiteral("CHAVE_ACESSO")).setValue(chave);
    Q_ConsultaNota->Open();
    if (!Q_ConsultaNota->IsEmpty())
        Recusa(QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: ") +
                   Q_ConsultaNota->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() + QStringLiteral("\nData de Entrada: ") +
                   Q_ConsultaNota->FieldByName(QStringLiteral("DATA_ENTRADA")).AsString(),
               MsgDlgType::mtError);
    // Recipient: the document's CNPJ or CPF against the company's, as digits, in every environment.
    CNPJDestinatario = digitos(cnpjDestinatario);
    if (CNPJDestinatario != cnpjEmpresa())
        RecusaCaixa(QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."), QStringLiteral("Erro"),
                    MB_OK | MB_ICONERROR);
    // Supplier.
    Sql fornecedor(Q_FornecedorEmitente_DadosXml_SQL, {{"CNPJ", cnpjEmitente}});
    Query& f = fornecedor.Open();
    if (f.IsEmpty()) RecusaCaixa(QStringLiteral("Fornecedor não cadastrado"), QStringLiteral("Importação XML"), MB_OK | MB_ICONINFORMATION);
    // Reset only after all three checks pass, so later errors in the screen are again shown by
    // importaNFe. Any exception before this line leaves it true and passes without the box.
    recusado_ = false;
    return f.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger();
}

void TF_Dados_XML_Novo::importaArquivoCTe() {
    try {
        QFile arquivo(edt_ChaveAcesso->text());
        if (!arquivo.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Arquivo Inexistente !"));
        // Splitting on both "\n" and "\r\n" matters because inicializaDePara joins with "\r\n"; a
        // leftover "\r" would be doubled.
        inicializaDePara(QString::fromUtf8(arquivo.readAll()).split(QRegularExpression(QStringLiteral("\r?\n"))), QStringLiteral("CTE"));
    } catch (const rtl::EAbort&) {
        // A refusal such as the wrong taker has already shown its message, so the abort passes
        // without the error box below.
        throw;
    } catch (const std::exception& e) {
        MessageBox(ExceptionMessage(e), QStringLiteral("Erro ao Recuperar XML do Cte! "), MB_OK | MB_ICONERROR);
        throw;
    }
}

// An empty `chave` would match every name, so callers must check it first, as B_ImportaClick does
// for the folder import.
ArquivoXmlPasta LocalizaXmlPorChave(const QString& pasta, const QString& chave) {
    ArquivoXmlPasta achado;
    const QDir d(pasta);
    // By name: the same file wins whatever the file system's order.
    const QStringList nomes =
        d.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive, QDir::Name);
    for (const QString& nome : nomes) {
        if (!nome.contains(chave)) continue;
        QFile arquivo(d.filePath(nome));
        // A file that cannot be opened is passed over and an earlier match stays. If the only
        // match is unreadable, the result is empty and reads as not found.
        if (!arquivo.open(QIODevice::ReadOnly)) continue;
        // Overwritten by each further match, so the last name in order wins: of "<chave>-a.xml"
        // and "<chave>-b.xml" the second is taken. Name and content are set together and always
        // belong to the same file.
        achado = {nome, arquivo.readAll()};
    }
    return achado;
}

void TF_Dados_XML_Novo::importaPastaCTe() {
    const QString pasta = edt_ChaveAcesso->text().trimmed();
    const QString backup = edtCaminhoBackup->text().trimmed();
    const ArquivoXmlPasta achado = LocalizaXmlPorChave(pasta, edtChaveAcesso->text().trimmed());
    if (achado.nome.isEmpty()) Recusa(QStringLiteral("Arquivo xml não encontrado!"), MsgDlgType::mtWarning);
    // Done before the screen opens, so that a note is not saved while its file has nowhere to go.
    // An existing folder counts as success, and missing parent folders are created too.
    if (!QDir().mkpath(backup))
        throw rtl::Exception(QStringLiteral("Não foi possível criar a pasta de backup ") + backup + QStringLiteral("! Por favor Verifique!"));
    // These four must be set before inicializaDePara, because saving in the screen calls moverXML,
    // which reads them. They are copies, so editing the fields meanwhile does not redirect the
    // move.
    CaminhoChaveAcesso = QDir(pasta).path();
    CaminhoChaveAcessoBackup = backup;
    NomeArquivoXML = achado.nome;
    sXML = achado.xml;
    inicializaDePara(QString::fromUtf8(sXML).split(QRegularExpression(QStringLiteral("\r?\n"))), QStringLiteral("CTE"));
}

// The parameter hides the member of the same name: here sXML is the list of lines, while the
// member holds the file's raw bytes. Joining gives every line a "\r\n" ending, so this text may
// differ from the file, and moverXML uses the bytes instead.
void TF_Dados_XML_Novo::inicializaDePara(const QStringList& sXML, const QString& sEspecie) {
    const QString versao = retornaVersao(sXML, QString());
    const QString texto = sXML.join(QStringLiteral("\r\n"));
    // A CT-e another company takes is not this company's to enter.
    if (!TomadorDaEmpresa(texto, QStringLiteral("CTe"), cnpjEmpresa()))
        Recusa(QStringLiteral("Tomador diferente da empresa selecionada."), MsgDlgType::mtError, edt_ChaveAcesso);
    // Unlike the NF-e, no version is refused here: "1.04" takes the first screen, "3.00" and
    // "4.00" the V3 one, and whatever remains, "2.00" or an empty version for example, the V2 one.
    const char* tela = versao == QLatin1String("1.04")                                          ? velmo::telas::kNotaEntradaDeParaProdutos
                       : versao == QLatin1String("3.00") || versao == QLatin1String("4.00") ? velmo::telas::kNotaEntradaDeParaProdutosV3
                                                                                             : velmo::telas::kNotaEntradaDeParaProdutosV2;
    abreTela(tela, texto, sEspecie, QString(), false);
}

// Copies, verifies and only then deletes, so at every moment at least one whole file exists. A
// rename would not give the check in between.
void TF_Dados_XML_Novo::moverXML() {
    if (!modoPasta() || NomeArquivoXML.isEmpty()) return;
    const QDir origem(CaminhoChaveAcesso);
    const QString fonte = origem.filePath(NomeArquivoXML);
    // After a successful move the source is gone, so a second save from the same screen ends here
    // without an error.
    if (!QFileInfo(fonte).isFile()) return;
    const QString destino = nomeLivre(QDir(CaminhoChaveAcessoBackup), NomeArquivoXML);
    const auto falha = [&](const QString& motivo) {
        return rtl::Exception(QStringLiteral("O arquivo ") + NomeArquivoXML + QStringLiteral(" não foi movido para a pasta de backup (") + motivo +
                              QStringLiteral("); ele continua em ") + CaminhoChaveAcesso + u'.');
    };
    // A new file only: a backup already there is never replaced.
    QFile copia(destino);
    if (!copia.open(QIODevice::WriteOnly | QIODevice::NewOnly) || copia.write(sXML) != sXML.size() || !copia.flush()) {
        // If the file could not be created, for instance because another program took the name
        // after nomeLivre chose it, it is not open and must not be removed. Only a partial copy
        // made here is deleted.
        if (copia.isOpen()) {
            copia.close();
            copia.remove();
        }
        throw falha(QStringLiteral("não foi possível gravar"));
    }
    copia.close();
    QFile lido(destino);
    // Read back from disk and compared byte for byte with what was imported. A mismatch raises
    // before the source is deleted.
    if (!lido.open(QIODevice::ReadOnly) || lido.readAll() != sXML) throw falha(QStringLiteral("a cópia não confere"));
    // A failure here leaves the document in both folders, and the message says that the original
    // is still in the source.
    if (!QFile::remove(fonte)) throw falha(QStringLiteral("não foi possível apagar o original"));
}

// Must run before other code opens this dialog through its screen name. The factory gives each
// request a dialog owned by the caller's form.
void RegistraDadosXmlNovo() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kDadosXmlNovo), [](Form* dono) -> Form* { return Form::Create<TF_Dados_XML_Novo>(dono); },
                  ModalRule::Modal, {}};
    // The dialog shows itself once its server is set up for the company.
    def.TakesHidden(&TF_Dados_XML_Novo::ImportaXMLIntent);
    ScreenRegistry::Register(def);
}

}  // namespace purchase
