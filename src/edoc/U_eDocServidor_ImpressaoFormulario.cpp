// The document-server panel's printing panel for companies that issue no NF-e: the selected
// notes printed on the band-report template stored for their category, on the "Custom" paper
// form, each marked printed ("A") once its job was produced; printed notes cancelled wholly or
// only their forms.
#include "edoc/U_eDocServidor_ImpressaoFormulario.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_Cancelamento.h"
#include "edoc/U_eDocServidor_ImpressaoFormulario_SQL.h"
#include "edoc/U_eDoc_SQL.h"
#include "frame/U_Erro.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/db/Transacao.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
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

FormularioImpressaoEDoc& FormularioImpressao() {
    static FormularioImpressaoEDoc f;
    return f;
}

TPipelineNota::TPipelineNota(QObject* dono, const QString& nome, platform::ui::DataSource* fonte)
    : QObject(dono), DataSource(fonte), UserName(nome) {
    setObjectName(nome);
}

namespace {

const char kPipelineNota[] = "RBpp_NotaFiscal";
// The pipelines first: each points at its data source.
const char* const kComponentesNota[] = {"RBpp_NotaFiscal", "RBpp_ItemNota", "DS_NotaFiscal", "DS_ItemNota"};

Button* botaoImpressao(GroupBox* grupo, QHBoxLayout* h, const char* nome, const char* texto) {
    auto* b = new Button(grupo, QString::fromLatin1(nome), QString::fromUtf8(texto));
    h->addWidget(b);
    return b;
}

Query* consultaImpressao(TF_eDoc* p, const char* nome, const char* sql) {
    auto* q = new Query(p);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

QString numeroNota(DataSet& d) { return d.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(); }

}  // namespace

void TF_eDoc::montaImpressao(QBoxLayout* lateral) {
    Pnl_Impressao = new Panel(this, QStringLiteral("Pnl_Impressao"));
    auto* h = new QHBoxLayout(Pnl_Impressao);
    h->setContentsMargins(0, 0, 0, 0);
    GroupBoxOperacoes = new GroupBox(Pnl_Impressao, QStringLiteral("GroupBoxOperacoes"), QStringLiteral("Operações"));
    auto* ho = new QHBoxLayout(GroupBoxOperacoes);
    btnImprimeNota = botaoImpressao(GroupBoxOperacoes, ho, "btnImprimeNota", "Imprime");
    GroupBoxCancelamentoImpressao =
        new GroupBox(Pnl_Impressao, QStringLiteral("GroupBoxCancelamentoImpressao"), QStringLiteral("Cancelamento"));
    auto* hc = new QHBoxLayout(GroupBoxCancelamentoImpressao);
    BtnCancelaIntegral = botaoImpressao(GroupBoxCancelamentoImpressao, hc, "BtnCancelaIntegral", "Integral");
    BtnCancelaFormulario = botaoImpressao(GroupBoxCancelamentoImpressao, hc, "BtnCancelaFormulario", "Formulário");
    GroupBoxExtras = new GroupBox(Pnl_Impressao, QStringLiteral("GroupBoxExtras"), QStringLiteral("Extras"));
    auto* he = new QHBoxLayout(GroupBoxExtras);
    btnComprovantePy = botaoImpressao(GroupBoxExtras, he, "btnComprovantePy", "Comprovante");
    btnDocumentosPy = botaoImpressao(GroupBoxExtras, he, "btnDocumentosPy", "Documentos");
    for (QWidget* g : std::initializer_list<QWidget*>{GroupBoxOperacoes, GroupBoxCancelamentoImpressao, GroupBoxExtras}) h->addWidget(g);
    Pnl_Impressao->hide();
    lateral->addWidget(Pnl_Impressao);
    btnImprimeNota->OnClick = [this](QObject* s) { btnImprimeNotaClick(s); };
    BtnCancelaIntegral->OnClick = [this](QObject* s) { BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](QObject* s) { BtnCancelaFormularioClick(s); };

    Q_NotaFiscal = consultaImpressao(this, "Q_NotaFiscal", Q_NotaFiscal_SQL);
    Q_ItemNota = consultaImpressao(this, "Q_ItemNota", Q_ItemNota_SQL);
    ppQ_Reports = consultaImpressao(this, "ppQ_Reports", ppQ_ReportsLayout_SQL);
    Q_NotaFiscal->AfterScroll = [this](DataSet& d) { Q_NotaFiscalAfterScroll(d); };
}

// ---- printing ----------------------------------------------------------------------------------

void TF_eDoc::btnImprimeNotaClick(QObject*) { imprimirNotasLayout(*selecionarNFe()); }

bool TF_eDoc::validarSelecaoImpressao() {
    bool valido = true;
    // 1. An empty selection is told of; the other checks still run.
    if (!Q_NFeSelecionada->Active() || Q_NFeSelecionada->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        valido = false;
    }
    // 2.
    if (Q_NFeSelecionada->Active() && Q_NFeSelecionada->RecordCount() > 50) {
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

void TF_eDoc::imprimirNotasLayout(Query& selecao) {
    // 1.
    if (!validarSelecaoImpressao()) return;
    // 2.
    AtribuiPropriedadesImpressora();
    // 3. The user types the number of the first pre-printed form.
    selecao.First();
    const auto& confirmar = FormularioImpressao().confirmarNumero;
    if (!confirmar) {
        ScreenRegistry::NotAvailable();
        return;
    }
    if (!confirmar(this, selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsFloat())) return;
    // 5. However the run ends, the list is read again with the notes ticked.
    const auto restaura = [this, &selecao] { remarcarSelecao(selecao); };
    QStringList impressas;
    try {
        // 4.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const long long id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            CriaNovoReport();
            removerPipelinesNota();
            criarPipelinesNota(id);
            const long long layout = Q_NotaFiscal->FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsInteger();
            ppQ_Reports->Close();
            ppQ_Reports->ParamByName(QStringLiteral("id_layout_nota_fiscal")).setValue(layout);
            ppQ_Reports->Open();
            // A layout without its stored template cannot print either.
            if (layout <= 0 || ppQ_Reports->IsEmpty() || ppQ_Reports->FieldByName(QStringLiteral("LAYOUT")).AsString().trimmed().isEmpty())
                Recusa(QStringLiteral("Layout não cadastrado na Categoria ") + Q_NotaFiscal->FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString() +
                           QStringLiteral("! Por favor, verifique!"),
                       MsgDlgType::mtError);
            CurrentReport->Titulo = ppQ_Reports->FieldByName(QStringLiteral("DESCRICAO")).AsString();
            CurrentReport->CarregarDefinicao(ppQ_Reports->FieldByName(QStringLiteral("LAYOUT")).AsString());
            CurrentReport->Dispositivo = QStringLiteral("Printer");
            CurrentReport->MostrarDialogoImpressao = true;
            // The note's pipeline is the report's own data; the others feed the sub-reports of
            // their names.
            for (auto* pipeline : findChildren<TPipelineNota*>(QString(), Qt::FindDirectChildrenOnly)) {
                DataSet* dados = pipeline->DataSource ? pipeline->DataSource->DataSet() : nullptr;
                if (!dados) continue;
                if (pipeline->OpenDataSource && !dados->Active()) dados->Open();
                if (pipeline->UserName == QLatin1String(kPipelineNota)) CurrentReport->DataSet = dados;
                else if (auto* sub = CurrentReport->subRelatorio(pipeline->UserName)) sub->DataSet = dados;
            }
            // Only a produced job makes the note printed: a cancelled dialog ends the run.
            if (!CurrentReport->Print()) {
                exibirLog(QStringLiteral("Impressão cancelada na Nota ") + numeroNota(selecao) +
                              QStringLiteral("; ela e as seguintes continuam em Digitação."),
                          clBlack);
                break;
            }
            setarNotaImpressa(id);
            impressas << numeroNota(selecao);
        }
    } catch (...) {
        if (!impressas.isEmpty()) exibirLog(QStringLiteral("Notas impressas: ") + impressas.join(QStringLiteral(", ")), clBlack);
        restaura();
        throw;
    }
    if (!impressas.isEmpty()) exibirLog(QStringLiteral("Notas impressas: ") + impressas.join(QStringLiteral(", ")), clBlack);
    restaura();
}

void TF_eDoc::CriaNovoReport() {
    delete CurrentReport;
    CurrentReport = new platform::print::Relatorio(this);
    CurrentReport->setObjectName(QStringLiteral("CurrentReport"));
    if (Q_UsuarioPreferencias->Active() && !Q_UsuarioPreferencias->IsEmpty()) {
        const QString impressora = Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA")).AsString().trimmed();
        if (!impressora.isEmpty()) CurrentReport->Impressora = impressora;
    }
}

void TF_eDoc::AtribuiPropriedadesImpressora() {
    if (const auto& definir = FormularioImpressao().definirFormulario) definir(QStringLiteral("Custom"), 18, 18);
}

void TF_eDoc::criarPipelinesNota(long long id_nota_fiscal) {
    // The items closed first: the note's scroll reads them again for this note.
    Q_ItemNota->Close();
    Q_NotaFiscal->Close();
    Q_NotaFiscal->ParamByName(QStringLiteral("id_nota_fiscal")).setValue(id_nota_fiscal);
    Q_NotaFiscal->Open();
    if (!Q_ItemNota->Active()) {
        Q_ItemNota->ParamByName(QStringLiteral("id_nota_fiscal")).setValue(id_nota_fiscal);
        Q_ItemNota->Open();
    }
    auto* dsNota = new DataSource(this, QStringLiteral("DS_NotaFiscal"), Q_NotaFiscal);
    new TPipelineNota(this, QStringLiteral("RBpp_NotaFiscal"), dsNota);
    auto* dsItens = new DataSource(this, QStringLiteral("DS_ItemNota"), Q_ItemNota);
    new TPipelineNota(this, QStringLiteral("RBpp_ItemNota"), dsItens);
}

void TF_eDoc::removerPipelinesNota() {
    for (const char* nome : kComponentesNota) delete findChild<QObject*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
}

void TF_eDoc::Q_NotaFiscalAfterScroll(DataSet& ds) {
    const long long id = ds.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    auto& parametro = Q_ItemNota->ParamByName(QStringLiteral("id_nota_fiscal"));
    // The report walks the note more than once while it lays the pages out: the items already
    // open for this note are not read again.
    if (Q_ItemNota->Active() && !parametro.value().isNull() && parametro.value().toLongLong() == id) return;
    Q_ItemNota->Close();
    parametro.setValue(id);
    Q_ItemNota->Open();
}

void TF_eDoc::setarNotaImpressa(long long id_nota_fiscal) {
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(*Q_NotaFiscal->database(),
                                                     [&] { Sql(SetarNotaImpressa_SQL, {{"id_nota_fiscal", id_nota_fiscal}}).Exec(); });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! ") + u'\r' +
                             velmo::TraduzMensagem(ExceptionMessage(e)));
    }
}

// ---- cancelling printed notes -------------------------------------------------------------------

void TF_eDoc::BtnCancelaIntegralClick(QObject*) { cancelarImpressao(0); }
void TF_eDoc::BtnCancelaFormularioClick(QObject*) { cancelarImpressao(1); }

void TF_eDoc::cancelarImpressao(int pImprime) {
    CancelamentoServidor cancelamento(*this);
    Query* selecao = nullptr;
    try {
        // 1.
        selecao = selecionarNFe();
        cancelamento.verificaSelecaoCancelamento(*selecao);
        // 2.
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
            cancelamento.imprime = pImprime;
            vDadosCancelamento.justificativa.clear();
            vDadosCancelamento.confirmado = false;
            habilitaControlesImpressao(false, false);
            selecao = selecionarNFe();
            cancelamento.gerenciaCancelamento(*selecao);
            // 3. This panel has no protocol panel to hide.
            if (vDadosCancelamento.confirmado && TabSheetNFe->TabVisible()) {
                GroupCancelamento->setFixedHeight(50);
                GroupCancelamento->show();
            }
        }
    } catch (const rtl::EAbort&) {
        habilitaControlesImpressao(true, false);
        throw;
    } catch (const std::exception& e) {
        // 4.
        if (selecao) remarcarSelecao(*selecao);
        exibirLog(QString(), clRed);
        exibirLog(ExceptionMessage(e), clRed);
    }
    // 5.
    habilitaControlesImpressao(true, false);
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    for (Button* b : {BtnCancelaIntegral, btnDocumentosPy, btnComprovantePy}) b->setEnabled(habilitar);
    BtnCancelaFormulario->setEnabled(habilitar && pcDocumentos->ActivePage() == TabSheetRomaneio);
    if (habilitarCasoException)
        for (Button* b : {btnDocumentosPy, btnComprovantePy}) b->setEnabled(true);
}

// The cancellation of a printed note is the no-NF-e road of the cancellation run.
void TF_eDoc::cancelarNotaImpressa(long long id_nota_fiscal) { CancelamentoServidor(*this).cancelarNotaSemNFe(id_nota_fiscal); }

}  // namespace edoc
