/*
 * Shows a list of notes with a mark column and has the marked ones resolved by an e-document panel
 * that must already be open, regenerating each note first when asked. The dialog sends nothing
 * itself: processarNotas gathers the marked keys into the IN-clause lists, reopens the panel's own
 * selection and hands over Q_Nota filtered to the marked rows. While vEnviandoSefaz is set, each
 * scroll of that shared dataset advances the sent counter. At the end the panel's log is copied
 * into the dialog's memo.
 */
#include "edoc/U_eDocContingenciaEPEC.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocContingenciaEPEC_SQL.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Envio_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {

const QString kSel = QStringLiteral("SEL");
const QString kIdNota = QStringLiteral("ID_NOTA_FISCAL");

// TColor holds red in the lowest byte and blue in the third, so 0x0000FF becomes QColor(255, 0,
// 0). Bits above the third byte are dropped.
QColor corQt(TColor cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

// Appends one line to the memo in the given format; the first line goes into the empty memo.
void acrescentaLinha(Memo& memo, const QString& texto, const QTextCharFormat& formato) {
    // An empty document already has one block; inserting another before the first text would leave
    // a blank line on top.
    QTextCursor c(memo.document());
    c.movePosition(QTextCursor::End);
    if (!memo.document()->isEmpty()) c.insertBlock();
    // Line breaks inside the text become further blocks, which lets copiarLogPainel pass a whole
    // log in one call.
    c.insertText(texto, formato);
}

}  // namespace

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_eDocContingenciaEPEC"));
    const QString titulo = QStringLiteral("Documentos em Contingência EPEC não Autorizados");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(1180, 640);

    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    B_Transmitir = ToolBar1->AddButton(QStringLiteral("B_Transmitir"), QStringLiteral("&Transmitir"),
                                       QStringLiteral("Transmitir os documentos selecionados"));
    b_Resolver = ToolBar1->AddButton(QStringLiteral("b_Resolver"), QStringLiteral("&Resolver"),
                                     QStringLiteral("Gerar novamente e resolver os documentos selecionados"));
    b_localiza = ToolBar1->AddButton(QStringLiteral("b_localiza"), QStringLiteral("&Localiza"), QStringLiteral("Atualizar a lista"));
    // "&Sair" stays the last button of the bar.
    B_Sair->setParent(nullptr);
    ToolBar1->AddControl(B_Sair);
    ToolBar1->PlaceInOrder();
    // Transmitir goes through B_GravaClick, which here starts a run with operacao 0 and saves
    // nothing.
    B_Transmitir->OnClick = [this](QObject* s) { B_GravaClick(s); };
    b_Resolver->OnClick = [this](QObject* s) { b_ResolverClick(s); };
    b_localiza->OnClick = [this](QObject* s) { b_localizaClick(s); };

    Q_Nota = new Query(this, QStringLiteral("Data_Base"));
    Q_Nota->setObjectName(QStringLiteral("Q_Nota"));
    Q_Nota->SetSql(QString::fromUtf8(Q_NotaEPEC_SQL));
    // The marks are edited in the cache only; nothing of the list is ever written.
    Q_Nota->CachedUpdates = true;
    Q_Nota->AfterOpen = [this](DataSet& d) { Q_NotaAfterOpen(d); };
    Q_Nota->AfterScroll = [this](DataSet& d) { Q_NotaAfterScroll(d); };
    DS_Nota = new DataSource(this, QStringLiteral("DS_Nota"), Q_Nota);

    auto* v = new QVBoxLayout(Panel_Client);
    cxGridNotas = new DBGrid(Panel_Client, QStringLiteral("cxGridNotas"), DS_Nota);
    AddColumns(cxGridNotas, {{.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
                             {.Caption = "Mod.", .FieldName = "MODELO", .Width = 36},
                             {.Caption = "Esp.", .FieldName = "ESPECIE", .Width = 36},
                             {.Caption = "Serie ", .FieldName = "SERIE", .Width = 40},
                             {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 70},
                             {.Caption = "Chave", .FieldName = "ID_NOTA_FISCAL", .Width = 60},
                             {.Caption = "Modo ", .FieldName = "MODO", .Width = 90},
                             {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
                             {.Caption = "Destinatário", .FieldName = "CODIGO_ENTIDADE", .Width = 70},
                             {.Caption = "Razão Social", .FieldName = "NOME_DEST", .Width = 200},
                             {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 110},
                             {.Caption = "Saída/Entrada", .FieldName = "DATA_SAIDA_ENTRADA", .Width = 110},
                             {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 80,
                              .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                             {.Caption = "Categoria ", .FieldName = "CATEGORIA", .Width = 120},
                             {.Caption = "Usuário Criação", .FieldName = "USUARIO", .Width = 160},
                             {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300}});
    // Spare height is shared 3 to 2 between the grid and the progress box; the button row between
    // them has no stretch and keeps its own height.
    v->addWidget(cxGridNotas, 3);

    auto* barra = new QHBoxLayout;
    b_SelecionarTodos = new SpeedButton(Panel_Client, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = new SpeedButton(Panel_Client, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = new SpeedButton(Panel_Client, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    btnExportaRomaneioExcel =
        new SpeedButton(Panel_Client, QStringLiteral("btnExportaRomaneioExcel"), QStringLiteral("Exportar para Excel"));
    btnExportaRomaneioExcel->setVisible(false);
    b_SelecionarTodos->OnClick = [this](QObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](QObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](QObject* s) { b_InverterSelecaoClick(s); };
    btnExportaRomaneioExcel->OnClick = [this](QObject* s) { btnExportaRomaneioExcelClick(s); };
    for (QWidget* w : {static_cast<QWidget*>(b_SelecionarTodos), static_cast<QWidget*>(b_DesmarcarTodos),
                       static_cast<QWidget*>(b_InverterSelecao), static_cast<QWidget*>(btnExportaRomaneioExcel)})
        barra->addWidget(w);
    barra->addStretch(1);
    // Adds a caption and a bold value to the bar and returns only the value label, the one
    // mostraContadores rewrites. The caption needs no pointer, as Panel_Client is its parent.
    const auto rotulo = [this, barra](const char* texto, const char* nome) {
        barra->addWidget(new Label(Panel_Client, QString(), QString::fromUtf8(texto)));
        auto* valor = new Label(Panel_Client, QString::fromLatin1(nome), QStringLiteral("0"));
        QFont f = valor->font();
        f.setBold(true);
        valor->setFont(f);
        valor->setMinimumWidth(60);
        barra->addWidget(valor);
        return valor;
    };
    lblEnviados = rotulo("Documentos Enviados:", "lblEnviados");
    lblAutorizados = rotulo("Autorizados:", "lblAutorizados");
    lblErros = rotulo("Com Erro:", "lblErros");
    v->addLayout(barra);

    GroupBoxProgresso = new GroupBox(Panel_Client, QStringLiteral("GroupBoxProgresso"), QStringLiteral("Progresso"));
    auto* gp = new QVBoxLayout(GroupBoxProgresso);
    RichProgresso = new Memo(GroupBoxProgresso, QStringLiteral("RichProgresso"));
    RichProgresso->setReadOnly(true);
    gp->addWidget(RichProgresso);
    v->addWidget(GroupBoxProgresso, 2);
    FirstTabField = cxGridNotas;
}

// Reads the current row; a closed or empty list gives 0, so the counters can be shown at any time.
int TF_eDocContingenciaEPEC::campoInteiro(const char* nome) const {
    if (!Q_Nota->Active() || Q_Nota->IsEmpty()) return 0;
    return int(Q_Nota->FieldByName(QString::fromLatin1(nome)).AsInteger());
}

void TF_eDocContingenciaEPEC::FormCreate(QObject* sender) {
    TF_DetailGrid5::FormCreate(sender);
    vEnviandoSefaz = false;
    qtdEnvio = 0;
    // processarNotas later puts the marked keys into this same list 2; it starts empty before
    // FormShow opens the query.
    velmo::LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    abreLista();
}

// Closing first makes the query read its rows again. The marks exist only in the update cache, so
// they are lost with each reopening.
void TF_eDocContingenciaEPEC::abreLista() {
    Q_Nota->Close();
    Q_Nota->Open();
}

// The total, authorized and error counts come from the query, while qtdEnvio is the dialog's own:
// 0 sent of 12 rows shows "0 / 12".
void TF_eDocContingenciaEPEC::mostraContadores() {
    // Every row carries the whole list's counts; an empty list counts nothing.
    lblEnviados->SetCaption(QString::number(qtdEnvio) + QStringLiteral(" / ") + QString::number(campoInteiro("QTD_TOTAL")));
    lblAutorizados->SetCaption(QString::number(campoInteiro("QTD_AUTORIZADOS")));
    lblErros->SetCaption(QString::number(campoInteiro("QTD_ERROS")));
}

void TF_eDocContingenciaEPEC::Q_NotaAfterOpen(DataSet& d) {
    d.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00");
    d.FieldByName(QStringLiteral("PESO_BRUTO")).DisplayFormat = QStringLiteral("#,0.000");
    mostraContadores();
}

void TF_eDocContingenciaEPEC::Q_NotaAfterScroll(DataSet&) {
    // Browsing outside a run must not count. Inside one, the collecting loop of processarNotas
    // scrolls too, which is why it zeroes qtdEnvio before the panel starts.
    if (!vEnviandoSefaz) return;
    // The panel may go over the list more than once: the counter stops at the total.
    qtdEnvio = std::min(qtdEnvio + 1, campoInteiro("QTD_TOTAL"));
    // With a total of 5 and qtdEnvio already 5, one more scroll gives min(6, 5) and the label
    // stays at "5 / 5".
    lblEnviados->SetCaption(QString::number(qtdEnvio) + QStringLiteral(" / ") + QString::number(campoInteiro("QTD_TOTAL")));
}

// Operation 0 hands the notes over as they are; operation 1 regenerates each marked note first.
void TF_eDocContingenciaEPEC::B_GravaClick(QObject*) { processarNotas(0); }
void TF_eDocContingenciaEPEC::b_ResolverClick(QObject*) { processarNotas(1); }
void TF_eDocContingenciaEPEC::b_localizaClick(QObject*) { abreLista(); }

void TF_eDocContingenciaEPEC::B_SairClick(QObject* sender) {
    // The base closes the list; the marks are never asked to be saved.
    TF_DetailGrid5::B_SairClick(sender);
}

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick(QObject*) { marcarNotas(1); }
void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick(QObject*) { marcarNotas(0); }
void TF_eDocContingenciaEPEC::b_InverterSelecaoClick(QObject*) { marcarNotas(2); }

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(QObject*) {
    if (Q_Nota->Active() && !Q_Nota->IsEmpty()) velmo::ExportaGridExcel(*cxGridNotas);
}

// modo 1 marks, 0 unmarks and 2 inverts. The rows are those the grid's view reports, so a row the
// view leaves out keeps its mark.
void TF_eDocContingenciaEPEC::marcarNotas(int modo) {
    if (!Q_Nota->Active()) Q_Nota->Open();
    platform::db::ControlsOff quieto(*Q_Nota);
    QList<QVariant> chaves;
    // The keys are copied before the first change, so the posting loop does not depend on view
    // positions that a post could shift.
    for (int r = 0; r < cxGridNotas->ViewRowCount(); ++r) chaves << cxGridNotas->ViewValue(r, kIdNota);
    for (const QVariant& chave : chaves) {
        // A key no longer found in the dataset is skipped; editing without this test would change
        // whichever row is current.
        if (!Q_Nota->Locate(kIdNota, chave)) continue;
        const int atual = int(Q_Nota->FieldByName(kSel).AsInteger());
        // Inverting turns 1 into 0 and any other value into 1, so SEL ends up as 0 or 1.
        const int novo = modo == 2 ? (atual == 1 ? 0 : 1) : modo;
        Q_Nota->Edit();
        Q_Nota->FieldByName(kSel).SetValue(novo);
        Q_Nota->Post();
    }
}

void TF_eDocContingenciaEPEC::habilitarControles(bool habilitar) {
    for (QWidget* b : {static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_Transmitir), static_cast<QWidget*>(b_Resolver)})
        b->setEnabled(habilitar);
    // The run filters on SEL, so a mark changed midway would alter the set of rows the panel is
    // going over.
    cxGridNotas->ReadOnly = !habilitar;
    cxGridNotas->update();
}

void TF_eDocContingenciaEPEC::registrarProgresso(const QString& texto, TColor cor) {
    QTextCharFormat formato;
    formato.setForeground(corQt(cor));
    // Every colour but black is also set in bold, which makes the waiting line stand out from the
    // closing one.
    formato.setFontWeight(cor == clBlack ? QFont::Normal : QFont::Bold);
    acrescentaLinha(*RichProgresso, texto, formato);
}

// servidor_, set by the current run, picks the panel to copy from. If that panel is no longer
// open, the memo is only cleared.
void TF_eDocContingenciaEPEC::copiarLogPainel() {
    RichProgresso->clear();
    Memo* origem = servidor_ ? (F_eDoc.Assigned() ? F_eDoc->RichProgresso : nullptr)
                             : (F_eDoc_Nativo.Assigned() ? F_eDoc_Nativo->RichProgresso : nullptr);
    if (origem) {
        Memo& painel = *origem;
        // Plain text carries no formats, so the whole copy takes the format found at the end of
        // the panel's log: a log ending in red is copied entirely in red.
        QTextCursor fim(painel.document());
        fim.movePosition(QTextCursor::End);
        acrescentaLinha(*RichProgresso, painel.toPlainText(), fim.charFormat());
    }
    RichProgresso->setFocus();
}

// Runs the regeneration statement for one note. A failure leaves as an exception, which ends the
// loop in processarNotas before anything is handed to the panel.
void TF_eDocContingenciaEPEC::regerarNFe(long long idNota) {
    auto& base = platform::db::Database::byName(QStringLiteral("Data_Base"));
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(base, [&] { Sql(RegerarNFeEPEC_SQL, {{"ID_NOTA_FISCAL", idNota}}).Exec(); });
    } catch (const rtl::EAbort&) {
        // A silent abort passes through unchanged; the handler below would turn it into an error
        // message.
        throw;
    } catch (const std::exception& e) {
        // The failed work is undone; no later write of the session may pass for a replicated one.
        try {
            // An error in this step is swallowed, so that the user sees the regeneration's own
            // error and not this one.
            Sql(DesabilitaReplicacao_SQL, {}).Open();
        } catch (...) {
        }
        // The note's number is put before the cause, since a run may regenerate many: note 123
        // gives "Problemas ao gerar novamente a NFe 123!" and then the original message.
        throw rtl::Exception(QStringLiteral("Problemas ao gerar novamente a NFe %1!\r").arg(idNota) + ExceptionMessage(e));
    }
}

// Does nothing while a run is already under way. The order matters: the panel is checked, the
// marked keys are collected, the counter is reset, and only then is the list filtered and handed
// over.
void TF_eDocContingenciaEPEC::processarNotas(int operacao) {
    if (vEnviandoSefaz) return;
    // 1. The panel that serves the current note's company.
    QString mensageiro;
    // The current row decides, not the marked ones, and one panel takes the whole run. On an empty
    // list mensageiro stays empty, which selects the in-process panel.
    if (Q_Nota->Active() && !Q_Nota->IsEmpty())
        mensageiro = RetornaMensageiroEdoc(Q_Nota->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    // A company served by the document server resolves on that panel, the others in process.
    servidor_ = mensageiro == QLatin1String("M");
    // Checked before the controls go off and the flag is set, so this abort leaves nothing to
    // restore.
    if (servidor_ ? !F_eDoc.Assigned() : !F_eDoc_Nativo.Assigned()) {
        MessageDlg(QStringLiteral("O Gerenciador e-Doc deve estar aberto para transmitir os documentos."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // 2. Controls off for the run, back however it ends.
    habilitarControles(false);
    vEnviandoSefaz = true;
    // Runs on a normal end and on an exception alike. The flag falls first, so scrolls caused by
    // removing the filter are not counted as sent notes.
    const rtl::ScopeExit fim([this] {
        vEnviandoSefaz = false;
        Q_Nota->OnFilterRecord = nullptr;
        Q_Nota->SetFiltered(false);
        habilitarControles(true);
        RichProgresso->setFocus();
    });
    // 3. and 4.
    if (!Q_Nota->Active()) Q_Nota->Open();
    velmo::LimpaClausulaIn(1);
    velmo::LimpaClausulaIn(10);
    QList<long long> marcadas;
    // Goes over the whole list, still unfiltered, to collect the marked keys.
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
        if (Q_Nota->FieldByName(kSel).AsInteger() != 1) continue;
        const long long id = Q_Nota->FieldByName(kIdNota).AsInteger();
        // Regeneration comes before the key is added, so a note whose regeneration failed never
        // reaches the lists.
        if (operacao == 1) regerarNFe(id);
        marcadas << id;
    }
    // Both lists get the same keys, and they are in place before the panel's selection is reopened
    // below.
    velmo::InsereClausulaInNumeros(1, marcadas);
    velmo::InsereClausulaInNumeros(2, marcadas);
    // 5.
    qtdEnvio = 0;
    RichProgresso->clear();
    registrarProgresso(QStringLiteral("Aguarde o processamento em vermelho"), clRed);
    mostraContadores();
    // 6. The panel goes over the marked rows of the list.
    platform::db::Query& selecionadas = servidor_ ? *F_eDoc->Q_NFeSelecionada : *F_eDoc_Nativo->Q_NFeSelecionada;
    // Closing first forces a new read; the rows of an earlier selection would otherwise stay.
    selecionadas.Close();
    selecionadas.Open();
    // The condition is set before the filter is switched on. With marks 1, 0, 1 the panel meets
    // the first and third rows; with no marks it gets a dataset without rows.
    Q_Nota->OnFilterRecord = [](DataSet& d) { return d.FieldByName(kSel).AsInteger() == 1; };
    Q_Nota->SetFiltered(true);
    Q_Nota->First();
    // The document-server panel resolves through its own method; for the in-process panel a
    // temporary EnvioNFe, built on that form, lives just for this call.
    if (servidor_) F_eDoc->resolverNFeFacade(*Q_Nota);
    else EnvioNFe(*F_eDoc_Nativo).resolverNFeFacade(*Q_Nota);
    // 7.
    copiarLogPainel();
    // Written after the copy, because copiarLogPainel clears the memo and would erase this line.
    registrarProgresso(QStringLiteral("Processo Concluído"), clBlack);
}

void RegistraContingenciaEPEC() {
    // The screen is registered under its class name with a function that creates it for the given
    // owner, so it can be opened as a modal dialog without the opener knowing the class.
    ScreenRegistry::Register({QStringLiteral("TF_eDocContingenciaEPEC"),
                              [](Form* dono) { return Form::Create<TF_eDocContingenciaEPEC>(dono); }, ModalRule::Modal, {}});
}

}  // namespace edoc
