/*
 * Prints the selected notes on pre-printed paper, each with the layout stored for it, and cancels
 * notes already printed. For each note a run builds a fresh report and fresh pipelines, opens the
 * note and its items, loads the template, draws the pages into one shared print job and then marks
 * the note as printed. The work sits in the impressaoLayout functions, which reach the panel's
 * queries, log and current report through the pointers of ImpressaoLayoutPainel.
 * TImpressaoLayoutEDoc creates the buttons and queries, hands over that structure and runs the
 * cancellation with the controls switched off.
 */
#include "edoc/U_eDoc_ImpressaoLayout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>

#include <memory>

#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDocServidor_ImpressaoFormulario.h"
#include "edoc/U_eDocServidor_ImpressaoFormulario_SQL.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Cancelamento_SQL.h"
#include "edoc/U_eDoc_SQL.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/db/Transacao.h"
#include "platform/print/FormulariosPapel.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocServidorImpressao, ppQ_ReportsLayout_SQL);
VELMO_SQL_CATALOG(eDocServidorImpressao, NotasForaDigitacao_SQL);
VELMO_SQL_CATALOG(eDocServidorImpressao, SetarNotaImpressa_SQL);
VELMO_SQL_CATALOG(eDocServidorImpressao, LiberarFormularioNotaImpressa_SQL);

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {

// The pipeline whose UserName equals this text feeds the report itself. It must stay equal to the
// name given in criarPipelinesNota, or the report would be left without its main data.
const char kPipelineNotaLay[] = "RBpp_NotaFiscal";
// The pipelines first: each points at its data source.
const char* const kComponentesNotaLay[] = {"RBpp_NotaFiscal", "RBpp_ItemNota", "DS_NotaFiscal", "DS_ItemNota"};

// The query is only prepared, not opened: its parameters are set later, note by note.
Query* consultaLay(Form& p, const char* nome, const char* sql) {
    auto* q = new Query(&p);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

QString numeroNotaLay(DataSet& d) { return d.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(); }


Button* botaoLay(GroupBox* grupo, QHBoxLayout* h, const char* nome, const char* texto) {
    auto* b = new Button(grupo, QString::fromLatin1(nome), QString::fromUtf8(texto));
    h->addWidget(b);
    return b;
}

}  // namespace

// Only builds the widgets. Their Qt parents own them, so the returned pointers are for wiring and
// must not be deleted; the click handlers are set by montaPainelImpressao.
GruposImpressaoLayout impressaoLayout::montaGrupos(Panel& painel, QBoxLayout& linha) {
    GruposImpressaoLayout g{};
    g.operacoes = new GroupBox(&painel, QStringLiteral("GroupBoxOperacoes"), QStringLiteral("Operações"));
    auto* ho = new QHBoxLayout(g.operacoes);
    g.imprime = botaoLay(g.operacoes, ho, "btnImprimeNota", "Imprime");
    g.cancelamento = new GroupBox(&painel, QStringLiteral("GroupBoxCancelamentoImpressao"), QStringLiteral("Cancelamento"));
    auto* hc = new QHBoxLayout(g.cancelamento);
    g.integral = botaoLay(g.cancelamento, hc, "BtnCancelaIntegral", "Integral");
    g.formulario = botaoLay(g.cancelamento, hc, "BtnCancelaFormulario", "Formulário");
    g.extras = new GroupBox(&painel, QStringLiteral("GroupBoxExtras"), QStringLiteral("Extras"));
    auto* he = new QHBoxLayout(g.extras);
    g.comprovante = botaoLay(g.extras, he, "btnComprovantePy", "Comprovante");
    g.documentos = botaoLay(g.extras, he, "btnDocumentosPy", "Documentos");
    for (QWidget* w : std::initializer_list<QWidget*>{g.operacoes, g.cancelamento, g.extras}) linha.addWidget(w);
    return g;
}

// The three pointers are outputs, filled with queries created under the form. The note query
// drives the item query: moving to a note reads its items.
void impressaoLayout::montaConsultas(Form& painel, Query*& notaFiscal, Query*& itemNota, Query*& reports) {
    notaFiscal = consultaLay(painel, "Q_NotaFiscal", Q_NotaFiscal_SQL);
    itemNota = consultaLay(painel, "Q_ItemNota", Q_ItemNota_SQL);
    reports = consultaLay(painel, "ppQ_Reports", ppQ_ReportsLayout_SQL);
    // The handler captures this copy of the pointer. Capturing the itemNota parameter by reference
    // would tie the handler to the caller's pointer variable.
    Query* itens = itemNota;
    notaFiscal->AfterScroll = [itens](DataSet& d) { Q_NotaFiscalAfterScroll(*itens, d); };
}

// Returns true only when every check passes. An empty selection does not return at once, so the
// user may see a second message from a later check, and the result is still false. Exactly 50
// notes pass and 51 are refused.
bool impressaoLayout::validarImpressaoLayout(ImpressaoLayoutPainel& p) {
    Query& selecionadas = *p.Q_NFeSelecionada;
    bool valido = true;
    // 1. An empty selection is told of; the other checks still run.
    if (!selecionadas.Active() || selecionadas.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        valido = false;
    }
    // 2.
    if (selecionadas.Active() && selecionadas.RecordCount() > 50) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // 3.
    if (Sql(NotasForaDigitacao_SQL, {}).Value().toLongLong() > 0) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // 4.
    return valido;
}

// The checks read p.Q_NFeSelecionada while the loop below walks selecao, so both must stand for
// the same notes.
void impressaoLayout::imprimirNotasLayout(ImpressaoLayoutPainel& p, Query& selecao) {
    // 1.
    if (!validarImpressaoLayout(p)) return;
    // 2.
    AtribuiPropriedadesImpressora();
    // 3. The user types the number of the first pre-printed form.
    selecao.First();
    const auto& confirmar = FormularioImpressao().confirmarNumero;
    // An empty function means that the numbering screen is not there. This return and the next
    // come before a report or job exists, so there is nothing to close and no note has changed.
    if (!confirmar) {
        ScreenRegistry::NotAvailable();
        return;
    }
    if (!confirmar(p.painel, selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat())) return;
    Form& painel = *p.painel;
    Query& nota = *p.Q_NotaFiscal;
    Query& reports = *p.ppQ_Reports;
    QStringList impressas;
    // One print dialog and one job for the run: the printer chosen for the first note takes
    // every note, each on its own layout's page.
    std::unique_ptr<QPrinter> impressora;
    // Declared after the printer so that it is destroyed first: a painter must not outlive the
    // device it paints on.
    QPainter pintor;
    // 5. However the run ends, the job so far goes out and the list is read again with the
    // notes ticked.
    const auto fim = [&] {
        // The painter is not active when the run stopped before printing began, for example when
        // the first note has no layout or the dialog was cancelled. Ending it is what closes the
        // job.
        if (pintor.isActive()) pintor.end();
        if (!impressas.isEmpty()) p.log->exibirLog(QStringLiteral("Notas impressas: ") + impressas.join(QStringLiteral(", ")), clBlack);
        if (p.remarcarSelecao) p.remarcarSelecao(selecao);
    };
    try {
        // 4.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const long long id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            // The report is rebuilt for each note, so nothing from the previous note's template or
            // sub-reports carries over.
            CriaNovoReport(p);
            // The components of the previous note bear the same fixed names. Left in place, they
            // would be found again by the pipeline loop below, next to the new ones.
            removerPipelinesNota(painel);
            criarPipelinesNota(p, id);
            // Can be read only after criarPipelinesNota, which has just opened the note query on
            // this id.
            const long long layout = nota.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsInteger();
            // Closed and opened again because each note may point to a different layout.
            reports.Close();
            reports.ParamByName(QStringLiteral("id_layout_nota_fiscal")).setValue(layout);
            reports.Open();
            // A layout without its stored template cannot print either.
            if (layout <= 0 || reports.IsEmpty() || reports.FieldByName(QStringLiteral("LAYOUT")).AsString().trimmed().isEmpty())
                Recusa(QStringLiteral("Layout não cadastrado na Categoria ") + nota.FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString() +
                           QStringLiteral("! Por favor, verifique!"),
                       MsgDlgType::mtError);
            // CurrentReport points to the panel's own pointer, hence the two dereferences. The
            // reference holds until CriaNovoReport deletes the report on the next turn.
            platform::print::Relatorio& relatorio = **p.CurrentReport;
            relatorio.Titulo = reports.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            // Loaded before the paper is chosen below, so that the size of the selected form is
            // the one that stands.
            relatorio.CarregarDefinicao(reports.FieldByName(QStringLiteral("LAYOUT")).AsString());
            // The pages are the paper form given to the printer in step 2, whatever size the
            // template was drawn on.
            if (const auto papel = platform::print::PapelDoFormularioSelecionado(platform::print::ImpressoraAtual()))
                relatorio.TamanhoPapel = *papel;
            relatorio.Dispositivo = QStringLiteral("Printer");
            // The note's pipeline is the report's own data; the others feed the sub-reports of
            // their names.
            for (auto* pipeline : painel.findChildren<TPipelineNota*>(QString(), Qt::FindDirectChildrenOnly)) {
                DataSet* dados = pipeline->DataSource ? pipeline->DataSource->DataSet() : nullptr;
                if (!dados) continue;
                // A pipeline with OpenDataSource set gets its dataset opened if it is still
                // closed; one without a dataset was skipped above.
                if (pipeline->OpenDataSource && !dados->Active()) dados->Open();
                // RBpp_NotaFiscal becomes the main data, while RBpp_ItemNota goes to the
                // sub-report called RBpp_ItemNota. A template without that sub-report is accepted
                // and prints no items from it.
                if (pipeline->UserName == QLatin1String(kPipelineNotaLay)) relatorio.DataSet = dados;
                else if (auto* sub = relatorio.subRelatorio(pipeline->UserName)) sub->DataSet = dados;
            }
            relatorio.Gerar();
            // Only the first note creates the printer, names the job and shows the dialog. The job
            // therefore carries the first layout's title, even when later notes use other layouts.
            if (!impressora) {
                impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
                // A blank name leaves the printer that Qt picks by default, which the user can
                // still change in the dialog.
                if (!relatorio.Impressora.trimmed().isEmpty()) impressora->setPrinterName(relatorio.Impressora.trimmed());
                impressora->setDocName(relatorio.Titulo);
                impressora->setPageLayout(relatorio.layout());
                // A cancelled dialog prints nothing: every note stays as it was.
                if (!DialogService::Instance().PrintDialog(impressora.get())) {
                    p.log->exibirLog(QStringLiteral("Impressão cancelada: nenhuma nota foi impressa e todas continuam em Digitação."),
                                     clBlack);
                    // Leaves the loop for the normal end: impressas is still empty, so no list of
                    // printed notes is logged, and the selection is ticked again.
                    break;
                }
                // Painting starts after the dialog because the printer and its settings have to be
                // final by then.
                if (!pintor.begin(impressora.get()))
                    throw rtl::Exception(QStringLiteral("Não foi possível iniciar a impressão das notas."));
            } else {
                // The layout must be set right before newPage: while a job is being painted, Qt
                // applies a new page layout only to the page started next.
                impressora->setPageLayout(relatorio.layout());
                impressora->newPage();
            }
            // The first page is already there, from begin or from the newPage above, so only later
            // pages ask for one. A two-page note followed by a one-page note gives begin, newPage,
            // newPage: three sheets. Width and height are read on each turn, after the note's
            // layout was set.
            for (int pagina = 0; pagina < relatorio.TotalPaginas(); ++pagina) {
                if (pagina > 0) impressora->newPage();
                relatorio.DesenharPagina(pintor, pagina, QRectF(0, 0, impressora->width(), impressora->height()));
            }
            // Marked only once all its pages are drawn: a note that raises halfway is neither
            // marked nor listed, and stays available for another run.
            setarNotaImpressa(id);
            impressas << numeroNotaLay(selecao);
        }
    } catch (...) {
        // The notes finished before the error are still sent to the printer and listed in the log;
        // the error then goes on to the caller.
        fim();
        throw;
    }
    fim();
}

void impressaoLayout::CriaNovoReport(ImpressaoLayoutPainel& p) {
    // Deleting a null pointer does nothing, so the first call needs no test. The panel's pointer
    // is refilled at once, since its old value is no longer valid.
    delete *p.CurrentReport;
    *p.CurrentReport = new platform::print::Relatorio(p.painel);
    (*p.CurrentReport)->setObjectName(QStringLiteral("CurrentReport"));
    // The user's printer is optional: with no preferences query, a closed or empty one, or a blank
    // name, the report keeps its own setting.
    Query* preferencias = p.Q_UsuarioPreferencias;
    if (preferencias && preferencias->Active() && !preferencias->IsEmpty()) {
        const QString impressora = preferencias->FieldByName(QStringLiteral("IMPRESSORA")).AsString().trimmed();
        if (!impressora.isEmpty()) (*p.CurrentReport)->Impressora = impressora;
    }
}

void impressaoLayout::AtribuiPropriedadesImpressora() {
    // Without a handler the step is skipped silently and printing goes on, unlike a missing
    // confirmarNumero, which stops the run.
    if (const auto& definir = FormularioImpressao().definirFormulario) definir(QStringLiteral("Custom"), 18, 18);
}

void impressaoLayout::criarPipelinesNota(ImpressaoLayoutPainel& p, long long id_nota_fiscal) {
    Query& nota = *p.Q_NotaFiscal;
    Query& itens = *p.Q_ItemNota;
    // The items closed first: the note's scroll reads them again for this note.
    itens.Close();
    nota.Close();
    nota.ParamByName(QStringLiteral("id_nota_fiscal")).setValue(id_nota_fiscal);
    nota.Open();
    // Opening the note normally fires its scroll handler, which opens the items. This covers an
    // opening that did not, so the item pipeline gets an open dataset either way.
    if (!itens.Active()) {
        itens.ParamByName(QStringLiteral("id_nota_fiscal")).setValue(id_nota_fiscal);
        itens.Open();
    }
    // These four names must match kComponentesNotaLay, and the parent must be the panel itself:
    // removal looks up direct children by exactly those names.
    auto* dsNota = new DataSource(p.painel, QStringLiteral("DS_NotaFiscal"), &nota);
    new TPipelineNota(p.painel, QStringLiteral("RBpp_NotaFiscal"), dsNota);
    auto* dsItens = new DataSource(p.painel, QStringLiteral("DS_ItemNota"), &itens);
    new TPipelineNota(p.painel, QStringLiteral("RBpp_ItemNota"), dsItens);
}

void impressaoLayout::removerPipelinesNota(Form& painel) {
    // A name that is not found gives null, whose deletion does nothing, so the first note of a run
    // needs no special case. The queries behind the data sources stay.
    for (const char* nome : kComponentesNotaLay) delete painel.findChild<QObject*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
}

void impressaoLayout::Q_NotaFiscalAfterScroll(Query& itemNota, DataSet& ds) {
    const long long id = ds.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    // With the items of note 10 open, another scroll onto 10 returns at once and a scroll onto 11
    // reads again. The null test is needed because a null value converts to 0 and would pass for
    // an id of 0. criarPipelinesNota closes the items beforehand, which makes this test fail and
    // forces a fresh read even for the same note.
    auto& parametro = itemNota.ParamByName(QStringLiteral("id_nota_fiscal"));
    // The report walks the note more than once while it lays the pages out: the items already
    // open for this note are not read again.
    if (itemNota.Active() && !parametro.value().isNull() && parametro.value().toLongLong() == id) return;
    itemNota.Close();
    parametro.setValue(id);
    itemNota.Open();
}

// An abort passes unchanged. Any other standard exception is raised again with the translated
// reason after the fixed text, which stops the printing run at this note.
void impressaoLayout::setarNotaImpressa(long long id_nota_fiscal) {
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] { Sql(SetarNotaImpressa_SQL, {{"id_nota_fiscal", id_nota_fiscal}}).Exec(); });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! ") + u'\r' +
                             velmo::TraduzMensagem(ExceptionMessage(e)));
    }
}

// The form button also needs the load tab to be active. The last flag is applied at the end and
// wins for two buttons: with habilitar false and habilitarCasoException true, both cancel buttons
// stay off while documents and receipt come on.
void impressaoLayout::habilitaControlesImpressao(Button* integral, Button* formulario, Button* documentos, Button* comprovante,
                                                 bool abaRomaneioAtiva, bool habilitar, bool habilitarCasoException) {
    for (Button* b : {integral, documentos, comprovante}) b->setEnabled(habilitar);
    formulario->setEnabled(habilitar && abaRomaneioAtiva);
    if (habilitarCasoException)
        for (Button* b : {documentos, comprovante}) b->setEnabled(true);
}

// There are three outcomes: true when cancelled, false when the note is refused or not confirmed,
// and an exception when the database work fails. The situation is checked before the confirmation,
// so a wrong note gets its message even when confirmado is false.
bool impressaoLayout::cancelarNotaImpressa(long long id_nota, bool confirmado, const cancelamento::DadosBanco& dados) {
    // 1.
    Sql consulta(Q_cancelamento_SQL, {{"id_nota_fiscal", id_nota}});
    // q belongs to consulta and is read again inside the transaction below, so consulta has to
    // live until then.
    Query& q = consulta.Open();
    // A note that is not found is refused with the same message as one in another situation.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // 2.
    if (!confirmado) return false;
    try {
        // Both steps share one transaction, so a failure in the second does not leave the first
        // behind on its own.
        platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
            cancelamento::cancelarNotaFiscalBanco(id_nota, q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime(), dados);
            // No event is due: the printed note is cancelled here at once; a cancelled form
            // only puts the note back in typing, to be printed on a new form.
            if (dados.reimprime == 1)
                Sql(LiberarFormularioNotaImpressa_SQL, {{"ID_NOTA", id_nota}}).Exec();
            else
                Sql(CancelarNotaSemNFe_SQL,
                    {{"DATA", velmo::RetornaDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))}, {"ID_NOTA", id_nota}})
                    .Exec();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 3.
        if (velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860)
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.") + u'\r' +
                           QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"\"Progresso\"\" !"),
                       MsgDlgType::mtError, mbOK);
        // The box above only points to the log. The reason itself travels in this exception, so
        // the caller can tell a failure from a refusal.
        throw rtl::Exception(ExceptionMessage(e));
    }
    return true;
}

// ---- the printing panel of both e-document panels ------------------------------------------------

void TImpressaoLayoutEDoc::montaPainelImpressao(Panel& painel, QBoxLayout& linha, Form& dono) {
    const GruposImpressaoLayout g = impressaoLayout::montaGrupos(painel, linha);
    GroupBoxOperacoes = g.operacoes;
    GroupBoxCancelamentoImpressao = g.cancelamento;
    GroupBoxExtras = g.extras;
    btnImprimeNota = g.imprime;
    BtnCancelaIntegral = g.integral;
    BtnCancelaFormulario = g.formulario;
    btnComprovantePy = g.comprovante;
    btnDocumentosPy = g.documentos;
    // The handlers keep this pointer, so the object must live as long as the buttons can be
    // clicked.
    btnImprimeNota->OnClick = [this](QObject* s) { btnImprimeNotaClick(s); };
    BtnCancelaIntegral->OnClick = [this](QObject* s) { BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](QObject* s) { BtnCancelaFormularioClick(s); };
    impressaoLayout::montaConsultas(dono, Q_NotaFiscal, Q_ItemNota, ppQ_Reports);
}

void TImpressaoLayoutEDoc::btnImprimeNotaClick(QObject*) {
    // A null selection means there is nothing to print, and the click ends without a message from
    // here.
    if (Query* selecao = selecionarNFe()) imprimirNotasLayout(*selecao);
}

bool TImpressaoLayoutEDoc::validarImpressaoLayout() {
    auto p = painelImpressaoLayout();
    return impressaoLayout::validarImpressaoLayout(p);
}

void TImpressaoLayoutEDoc::imprimirNotasLayout(Query& selecao) {
    auto p = painelImpressaoLayout();
    impressaoLayout::imprimirNotasLayout(p, selecao);
}

void TImpressaoLayoutEDoc::CriaNovoReport() {
    // A local is needed because the function takes a non-const reference. Changes still reach the
    // panel, as the copy holds a pointer to its report pointer.
    auto p = painelImpressaoLayout();
    impressaoLayout::CriaNovoReport(p);
}

void TImpressaoLayoutEDoc::AtribuiPropriedadesImpressora() { impressaoLayout::AtribuiPropriedadesImpressora(); }

void TImpressaoLayoutEDoc::criarPipelinesNota(long long id_nota_fiscal) {
    auto p = painelImpressaoLayout();
    impressaoLayout::criarPipelinesNota(p, id_nota_fiscal);
}

void TImpressaoLayoutEDoc::removerPipelinesNota() { impressaoLayout::removerPipelinesNota(*painelImpressaoLayout().painel); }

void TImpressaoLayoutEDoc::Q_NotaFiscalAfterScroll(DataSet& ds) { impressaoLayout::Q_NotaFiscalAfterScroll(*Q_ItemNota, ds); }

void TImpressaoLayoutEDoc::setarNotaImpressa(long long id_nota_fiscal) { impressaoLayout::setarNotaImpressa(id_nota_fiscal); }

// The flag is passed on to the cancellation: 0 for the whole note, 1 for the form alone.
void TImpressaoLayoutEDoc::BtnCancelaIntegralClick(QObject*) { cancelarImpressao(0); }
void TImpressaoLayoutEDoc::BtnCancelaFormularioClick(QObject*) { cancelarImpressao(1); }

void TImpressaoLayoutEDoc::cancelarImpressao(int pImprime) {
    const ImpressaoLayoutPainel p = painelImpressaoLayout();
    const std::unique_ptr<CancelamentoImpressaoEDoc> cancelamento = cancelamentoImpressao();
    // The controls are off while the run goes and back on however it ends.
    rtl::ScopeExit volta{[this] { habilitaControlesImpressao(true, false); }};
    // The steps borrow p, cancelamento and this object by reference, so passos is good only during
    // this call. The guard above switches the controls on at exit even when the run stops before
    // they were switched off.
    CancelamentoNFe passos{[this] { return selecionarNFe(); }, [&](Query& s) { cancelamento->verificaSelecao(s); },
                           [&](Query& s) {
                               // The controls go off only when the cancelling itself starts;
                               // choosing and checking the notes run with them unchanged.
                               habilitaControlesImpressao(false, false);
                               Query* selecao = &s;
                               return cancelamento->cancela(selecao, pImprime);
                           },
                           [&p](Query& s) { p.remarcarSelecao(s); }};
    passos.pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?");
    // This panel has no protocol panel to hide: the strip takes its height.
    if (cancelarNFeSelecionadas(*p.log, passos)) p.log->GroupCancelamento->setFixedHeight(50);
}

// The active tab is read at each call. If the load tab is not in front when a run ends, the form
// button stays off even though habilitar is true.
void TImpressaoLayoutEDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    const ImpressaoLayoutPainel p = painelImpressaoLayout();
    impressaoLayout::habilitaControlesImpressao(BtnCancelaIntegral, BtnCancelaFormulario, btnDocumentosPy, btnComprovantePy,
                                                p.log->pcDocumentos->ActivePage() == p.abaRomaneio, habilitar, habilitarCasoException);
}

}  // namespace edoc
