// The CT-e side of the in-process panel: the entries on stand-alone CT-e and on trips, the trip
// tab that follows the load list, the selection and its checks, the state writers and the
// result line, and the cargo-insurance endorsement after a send, a resolve or a cancellation.
#include <QHBoxLayout>
#include "platform/db/DataSet.h"
#include <QVBoxLayout>

#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_AverbacaoSeguro_Painel.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_CTe_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using platform::db::DataSet;
using platform::db::Query;
using platform::ui::Grid;
using platform::ui::TabSheet;

namespace {




// A writer's statement, committed by itself; a failure raises the writer's text and the reason.
// Answers the rows written.
long long cteGrava(const char* sql, const platform::db::Params& params, const QString& prefixo) {
    long long linhas = 0;
    try {
        // ConfirmaComando runs the lambda as one unit on the connection named Data_Base and hands
        // back the row count of Exec. The count matters to marcarCTeEnvio and
        // setarSituacaoCTeAutorizado, which read 0 as a refusal; the other writers ignore it.
        linhas = platform::db::ConfirmaComando(platform::db::Database::byName(QStringLiteral("Data_Base")),
                                               [&] { return platform::db::Sql(sql, params).Exec(); });
    } catch (const rtl::EAbort&) {
        // A silent abort passes through as it came. Falling into the next handler would turn it
        // into a visible error with the writer's prefix.
        throw;
    } catch (const std::exception& e) {
        // The prefix brings its own separator, a CR or a space at its end, because nothing is put
        // between it and the reason.
        throw rtl::Exception(prefixo + platform::ui::ExceptionMessage(e));
    }
    return linhas;
}

QString numeroCTe(DataSet& ds) {
    if (platform::db::Field* f = ds.FindField(QStringLiteral("NUMERO_DOCUMENTO")); f && !f->IsNull()) return f->AsString();
    return ds.FieldByName(QStringLiteral("ID_CTE")).AsString();
}

}  // namespace

// The edoc:: qualifier is needed: without it the name would resolve to this member, which takes no
// argument. The result is read into Q_CTeSelecionado, so whatever selection that query held is
// replaced.
Query* TF_eDoc_Nativo::selecionarCTeAverbacaoPendente() { return &edoc::selecionarCTeAverbacaoPendente(*Q_CTeSelecionado); }

// Both the send and the resolve end here. The re-ticking of the list is handed over as a callback,
// so the free function needs no knowledge of which grid the panel shows.
void TF_eDoc_Nativo::averbarCTesEnviados(DataSet& selecao) {
    finalizarEnvioCTe(*this, selecao, *Q_CTeSelecionado, [this](DataSet& d) { remarcarSelecaoCTe(d); });
}

DataSet* TF_eDoc_Nativo::queryCTeAtiva() {
    // The list of the visible CT-e grid: with a load's CT-e on the trip tab, the first list with
    // rows is the load list, which holds no CT-e.
    return TabSheetCTe->TabVisible() ? Q_Cte : Q_Viagem;
}

void remarcarListaCTe(DataSet& lista, DataSet& selecao) {
    // A closed selection has no ID_CTE to tick again, so the list is left as it stands instead of
    // being reopened without ticks.
    if (!selecao.Active()) return;
    reabrirComSelecao(lista, selecao, QStringLiteral("ID_CTE"));
}

void TF_eDoc_Nativo::remarcarSelecaoCTe(DataSet& selecao) {
    // The send, the resolve and the undo call this from inside their catch blocks, before they
    // rethrow or log. An error from the reopening therefore ends as a log line here; thrown on, it
    // would take the place of the failure being reported.
    try {
        if (DataSet* lista = queryCTeAtiva()) remarcarListaCTe(*lista, selecao);
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), clBlack);
    }
}

// ---- the tabs -------------------------------------------------------------------------------

void TF_eDoc_Nativo::montaCTe() {
    // The queries come first because the data sources, the grids and the handlers below are all
    // built on them. Q_Romaneio and the tab sheets are not created here and must exist before this
    // method runs.
    Q_Cte = velmo::CriaConsulta(this, "Q_Cte", Q_Cte_SQL);
    Q_Viagem = velmo::CriaConsulta(this, "Q_Viagem", Q_Viagem_SQL);
    Q_ViagemCteNfe = velmo::CriaConsulta(this, "Q_ViagemCteNfe", Q_ViagemCteNfe_SQL);
    Q_CTeSelecionado = velmo::CriaConsulta(this, "Q_CTeSelecionado", Q_CTeSelecionado_SQL);
    Q_VerificaFat_NFe_CTe = velmo::CriaConsulta(this, "Q_VerificaFat_NFe_CTe", Q_VerificaFat_NFe_CTe_SQL);
    Q_buscaNotaporCte = velmo::CriaConsulta(this, "Q_buscaNotaporCte", Q_buscaNotaporCte_SQL);
    Q_email = velmo::CriaConsulta(this, "Q_email", Q_email_SQL);
    Q_DadosViagem = velmo::CriaConsulta(this, "Q_DadosViagem", Q_DadosViagem_SQL);
    Q_Observacoes = velmo::CriaConsulta(this, "Q_Observacoes", Q_ObservacoesCTe_SQL);
    Q_Observacoes->CachedUpdates = true;
    DS_Observacoes = new platform::ui::DataSource(this, QStringLiteral("DS_Observacoes"), Q_Observacoes);
    // The tick column is edited in the lists only.
    for (Query* q : {Q_Cte, Q_Viagem, Q_ViagemCteNfe, Q_CTeSelecionado}) q->CachedUpdates = true;
    // The handlers belong to the query object and not to its SQL, so the one on Q_Viagem stays in
    // force after habilitaEdoc_Nfe_Cte gives that query another text.
    Q_Cte->AfterOpen = [this](DataSet& d) { Q_CteAfterOpen(d); };
    Q_Viagem->AfterOpen = [this](DataSet& d) { Q_ViagemAfterOpen(d); };
    Q_ViagemCteNfe->AfterOpen = [this](DataSet& d) { Q_ViagemAfterOpen(d); };
    DS_Cte = new platform::ui::DataSource(this, QStringLiteral("DS_Cte"), Q_Cte);
    DS_Viagem = new platform::ui::DataSource(this, QStringLiteral("DS_Viagem"), Q_Viagem);

    // Installs a vertical layout on the tab and puts the grid in it. The button row added further
    // down relies on this layout being there.
    auto grade = [](TabSheet* aba, const char* nome, platform::ui::DataSource* ds) {
        auto* l = new QVBoxLayout(aba);
        l->setContentsMargins(2, 2, 2, 2);
        auto* grid = new Grid(aba, QString::fromLatin1(nome), ds);
        l->addWidget(grid);
        return grid;
    };
    // Both grids get the same columns, which lets marcarCTeSelecionados read SEL and ID_CTE by
    // name from either one. ID_CTE is hidden but must stay in the list, since the selection is
    // built from it.
    const auto colunas = [](Grid* g) {
        AddColumns(g, {
            {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
            {.Caption = "Modelo", .FieldName = "MODELO", .Width = 50},
            {.Caption = "Espécie", .FieldName = "ESPECIE", .Width = 50},
            {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
            {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
            {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
            {.Caption = "Tipo", .FieldName = "DESCRICAO_TIPO_CTE", .Width = 90},
            {.Caption = "Modo", .FieldName = "MODO", .Width = 80},
            {.Caption = "Categoria", .FieldName = "CATEGORIA", .Width = 110},
            {.Caption = "Destinatário", .FieldName = "NOME_DESTINATARIO", .Width = 200},
            {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
            {.Caption = "Valor Carga", .FieldName = "VALOR_TOTAL_CARGA", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
            {.Caption = "Valor Serviço", .FieldName = "VALOR_PREST_SERVICO_TOTAL", .Width = 90,
             .Alignment = Qt::AlignRight | Qt::AlignVCenter},
            {.Caption = "Usuário", .FieldName = "USUARIO_CRIACAO", .Width = 80},
            {.Caption = "Averbação", .FieldName = "NUMERO_AVERBACAO", .Width = 120},
            {.Caption = "Sit. Averbação", .FieldName = "SITUACAO_AVERBACAO", .Width = 60},
            {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
            {.Caption = "ID", .FieldName = "ID_CTE", .Visible = false},
        });
    };
    cxGridDBTCTeAvulso = grade(TabSheetCTe, "cxGridDBTCTeAvulso", DS_Cte);
    colunas(cxGridDBTCTeAvulso);
    cxGridDBTViagem = grade(TabSheetViagem, "cxGridDBTViagem", DS_Viagem);
    colunas(cxGridDBTViagem);
    // The tick handlers are attached after the columns exist.
    cxGridDBTViagem->OnCheckEdited = [this](QObject* s) { cxGridDBTViagemSelPropertiesEditValueChanged(s); };
    cxGridDBTCTeAvulso->OnCheckEdited = [this](QObject* s) { cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(s); };
    // Below the trip grid: the undo of the ticked CT-e's billing and their observations.
    auto* botoes = new QHBoxLayout;
    btnDesfazerFaturamentoCTe = new platform::ui::Button(TabSheetViagem, QStringLiteral("btnDesfazerFaturamentoCTe"), QStringLiteral("Desfazer Manifestação"));
    btnObservacoesViagem = new platform::ui::Button(TabSheetViagem, QStringLiteral("btnObservacoesViagem"), QStringLiteral("Observações"));
    botoes->addWidget(btnDesfazerFaturamentoCTe);
    botoes->addWidget(btnObservacoesViagem);
    botoes->addStretch();
    // The cast holds because grade() gave TabSheetViagem a QVBoxLayout a few lines above. Run
    // before that call, layout() would be null; with another kind of layout there, the cast would
    // be invalid.
    static_cast<QVBoxLayout*>(TabSheetViagem->layout())->addLayout(botoes);
    btnDesfazerFaturamentoCTe->OnClick = [this](QObject* s) { btnDesfazerFaturamentoCTeClick(s); };
    btnObservacoesViagem->OnClick = [this](QObject* s) { btnObservacoesViagemClick(s); };
    // Moving through the load list drives the trip tab: each newly reached load is checked for
    // CT-e and its trip data is loaded.
    Q_Romaneio->AfterScroll = [this](DataSet& d) { Q_RomaneioAfterScroll(d); };
    // A list opened again starts from no load seen, so its first load is checked again.
    Q_Romaneio->BeforeOpen = [this](DataSet&) { vUltimoRomaneio = 0; };
}

void TF_eDoc_Nativo::Q_CteAfterOpen(DataSet& d) {
    d.FieldByName(QStringLiteral("VALOR_PREST_SERVICO_TOTAL")).DisplayFormat = QStringLiteral("#,0.00");
    d.FieldByName(QStringLiteral("VALOR_TOTAL_CARGA")).DisplayFormat = QStringLiteral("#,0.00");
}

// The trip query and the load query return the same two amount columns, so one formatter serves
// both. A change to either SQL text has to keep VALOR_PREST_SERVICO_TOTAL and VALOR_TOTAL_CARGA.
void TF_eDoc_Nativo::Q_ViagemAfterOpen(DataSet& d) { Q_CteAfterOpen(d); }

void TF_eDoc_Nativo::prepararCTe() {
    // The parameters are opened first because the contingency reasons two lines below are read
    // from Q_Parametros.
    abrirParametros();
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
}

void TF_eDoc_Nativo::gerenciarCTe() {
    // 1.
    for (TabSheet* t : {TabSheetNFe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetMDFe, TabSheetViagem, TabSheetDFe})
        t->SetTabVisible(false);
    // This is more than display: queryCTeAtiva and selecionarCTeDaAba ask whether this tab is
    // visible to decide between the stand-alone grid and the trip grid.
    TabSheetCTe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetCTe);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnCertificados, btnTermoCompromisso, btnComprovante, btnExportaRomaneioExcel}) w->hide();
    Panel4->show();
    btnDocumentos->show();
    LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
    // 2.
    Q_Cte->Close();
    // Closed and opened again so that each entry reads the current documents and not those of an
    // earlier visit.
    Q_Cte->Open();
    // An empty list ends the entry before the certificate check, the mode list and the modal
    // window, so the user sees the warning and nothing else.
    if (Q_Cte->IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), platform::ui::MsgDlgType::mtWarning,
                                 platform::ui::mbOK);
        return;
    }
    // 3.
    prepararCTe();
    // The modes are loaded before the first one is picked below, because the index refers to the
    // list this call fills.
    carregarModosEmissaoCTe();
    atualizarSituacaoSefazCTe();
    comboModo->SetItemIndex(0);
    comboModo->Tag = 0;
    // The reason box appears just when the component exists and works in a mode other than normal;
    // a null spdCTe hides it, as normal mode does.
    GroupBoxMotivoContingencia->setVisible(spdCTe && spdCTe->ModoOperacao != platform::fiscal::TspdCTe::moNormal);
    // Environment 0 is shown as "Produção". Any other value, and also a null spdCTe, is shown as
    // "Homologação".
    lblAmbiente->SetCaption(spdCTe && spdCTe->GetAmbiente() == 0 ? QStringLiteral("Produção") : QStringLiteral("Homologação"));
    // 4.
    ShowModal();
}

void TF_eDoc_Nativo::gerenciarViagem() {
    // TabSheetCTe is among the hidden tabs here, and that is what makes queryCTeAtiva answer
    // Q_Viagem and the selection read the trip grid.
    for (TabSheet* t : {TabSheetNFe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetMDFe, TabSheetCTe, TabSheetDFe})
        t->SetTabVisible(false);
    TabSheetViagem->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetViagem);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnCertificados, btnTermoCompromisso, btnComprovante, btnExportaRomaneioExcel}) w->hide();
    Panel4->show();
    btnDocumentos->show();
    LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
    Q_Viagem->Close();
    Q_Viagem->Open();
    // Checked before the trip number is taken from the query further down, which needs a current
    // row.
    if (Q_Viagem->IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), platform::ui::MsgDlgType::mtWarning,
                                 platform::ui::mbOK);
        return;
    }
    prepararCTe();
    carregarModosEmissaoCTe();
    comboModo->SetItemIndex(0);
    comboModo->Tag = 0;
    atualizarSituacaoSefazCTe();
    GroupBoxMotivoContingencia->setVisible(spdCTe && spdCTe->ModoOperacao != platform::fiscal::TspdCTe::moNormal);
    lblAmbiente->SetCaption(spdCTe && spdCTe->GetAmbiente() == 0 ? QStringLiteral("Produção") : QStringLiteral("Homologação"));
    // The trip is taken from the row the freshly opened query stands on, and is kept for the
    // panel's later use.
    vViagemAba = Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger();
    // The load is passed as 0 because this entry starts from a trip. Q_RomaneioAfterScroll does
    // the reverse and passes the load with trip 0.
    carregarDadosViagem(0, vViagemAba);
    ShowModal();
}

// ---- the trip tab of the load list ------------------------------------------------------------

void TF_eDoc_Nativo::Q_RomaneioAfterScroll(DataSet& d) {
    // With no row there is no load number to read, and the last one seen is left unchanged.
    if (d.IsEmpty()) return;
    const long long romaneio = d.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    // The event can come again for a load already handled. Scrolling over loads 10, 10 and 11
    // queries the database for 10 once and for 11 once.
    if (romaneio == vUltimoRomaneio) return;
    // Noted before the two calls below, so a load whose check raises is not tried again by each
    // further event on the same row. Moving to another load, or reopening the list, allows a new
    // try.
    vUltimoRomaneio = romaneio;
    verificarCTeRomaneio(romaneio);
    carregarDadosViagem(romaneio, 0);
}

// Besides finding the trip, this leaves Q_VerificaFat_NFe_CTe open. Its having rows is later read
// as the sign of working on a load: validarSelecaoOperacaoCTe then checks the notes, and
// desfazerFaturamentoCTe picks the load variant.
void TF_eDoc_Nativo::verificarCTeRomaneio(long long sequencial_romaneio) {
    Q_VerificaFat_NFe_CTe->Close();
    Q_VerificaFat_NFe_CTe->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio);
    Q_VerificaFat_NFe_CTe->Open();
    if (Q_VerificaFat_NFe_CTe->IsEmpty()) return;
    vViagemAba = Q_VerificaFat_NFe_CTe->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger();
    // The ReabreViagem hook uses this number to read the tab again, and does nothing while it is
    // 0.
    vRomaneioAba = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

void TF_eDoc_Nativo::habilitaEdoc_Nfe_Cte(long long sequencial_romaneio) {
    // From now on the trip tab of this panel shows the load's CT-e.
    Q_Viagem->Close();
    // Q_ViagemCteNfe serves here as the holder of the load's SQL text. The text has to be replaced
    // before the parameter is set, because sequencial_romaneio belongs to the new statement.
    Q_Viagem->SetSql(Q_ViagemCteNfe->SqlText());
    Q_Viagem->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio);
    Q_Viagem->Open();
    // The tab is brought up just for a load that has CT-e to show.
    if (!Q_Viagem->IsEmpty()) TabSheetViagem->SetTabVisible(true);
}

// ---- selection and its checks ------------------------------------------------------------------

void marcarCTeSelecionados(Grid& g) {
    // Rows with SEL 1, 0, 1 and IDs 7, 8, 9 give the list 7, 9. The IDs are gathered from the
    // grid's rows, so a tick counts as the user sees it.
    QList<long long> ids;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewText(r, QStringLiteral("SEL")) == QLatin1String("1")) ids << g.ViewValue(r, QStringLiteral("ID_CTE")).toLongLong();
    // This adds to key 1 and does not empty it. A caller that wants the present ticks alone must
    // clear the key first, as selecionarCTeDaAba does.
    velmo::InsereClausulaInNumeros(1, ids);
}

void TF_eDoc_Nativo::selecionarCTeAvulso() { marcarCTeSelecionados(*cxGridDBTCTeAvulso); }
void TF_eDoc_Nativo::selecionarCTeViagem() { marcarCTeSelecionados(*cxGridDBTViagem); }

Query* selecionarCTeDaAba(const TabSheet& abaCTe, Grid& avulso, Grid& viagem, Query& selecionados) {
    // Without this, CT-e ticked in an earlier action would remain under key 1 and be taken into
    // the present one.
    velmo::LimpaClausulaIn(1);
    marcarCTeSelecionados(abaCTe.TabVisible() ? avulso : viagem);
    // The query reads its rows when it opens, so it has to be reopened after key 1 was filled to
    // show the new ticks.
    selecionados.Close();
    selecionados.Open();
    return &selecionados;
}

// The pointer is the panel's own Q_CTeSelecionado, not a copy for the caller. Calling this again
// reopens that query and moves its cursor under any reference still held from an earlier call.
Query* TF_eDoc_Nativo::selecionarCTe() { return selecionarCTeDaAba(*TabSheetCTe, *cxGridDBTCTeAvulso, *cxGridDBTViagem, *Q_CTeSelecionado); }

// 'E' stands for the send and 'R' for the resolve. The checks do not stop at the first failure:
// each one warns by itself, and a single warning is enough to make the answer false.
bool TF_eDoc_Nativo::validarSelecaoOperacaoCTe(QChar operacao) {
    using platform::ui::MessageDlg;
    using platform::ui::MsgDlgType;
    bool ok = true;
    const auto avisa = [&](const QString& texto) {
        MessageDlg(texto, MsgDlgType::mtWarning, platform::ui::mbOK);
        ok = false;
    };
    // 1.
    if (!platform::db::TemLinhas(Q_CTeSelecionado)) avisa(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "));
    // 2.
    platform::db::Sql estados(ValidaSelecaoOperacaoCTe_SQL, {{QStringLiteral("operacao"), QString(operacao)}});
    // The statement returns the CT-e that do not fit the operation, so one row is enough to refuse
    // the whole selection. The text then points the user to the other button.
    if (!estados.Open().IsEmpty()) {
        avisa(operacao == u'E' ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso "
                                                "tenha CTe em Processamento.")
                               : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha "
                                                "CTe em Digitação."));
    }
    // 3. Every selected CT-e and every note of each, not the first ones only.
    if (platform::db::TemLinhas(Q_VerificaFat_NFe_CTe) && platform::db::TemLinhas(Q_CTeSelecionado)) {
        // This check runs just for a load, known by rows in Q_VerificaFat_NFe_CTe. Each note not
        // in state "A" adds one entry: two such notes of CT-e 120 read "CTe 120 - NFe 45,CTe 120 -
        // NFe 46".
        QStringList entradas;
        for (Q_CTeSelecionado->First(); !Q_CTeSelecionado->Eof(); Q_CTeSelecionado->Next()) {
            // The note query takes one CT-e at a time, so it is closed, given the ID and opened
            // again for each row of the selection.
            Q_buscaNotaporCte->Close();
            Q_buscaNotaporCte->ParamByName(QStringLiteral("id_cte")).setValue(Q_CTeSelecionado->FieldByName(QStringLiteral("ID_CTE")).AsInteger());
            Q_buscaNotaporCte->Open();
            for (Q_buscaNotaporCte->First(); !Q_buscaNotaporCte->Eof(); Q_buscaNotaporCte->Next())
                if (Q_buscaNotaporCte->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A"))
                    entradas << QStringLiteral("CTe ") + Q_CTeSelecionado->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                                    QStringLiteral(" - NFe ") + Q_buscaNotaporCte->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        }
        // The walk ended past the last row; the selection is put back on its first row for whoever
        // reads it next.
        Q_CTeSelecionado->First();
        // Unauthorised notes hold back a send alone. A CT-e already in processing can be resolved
        // whatever the state of its notes.
        if (operacao == u'E' && !entradas.isEmpty())
            avisa(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r") + entradas.join(u','));
    }
    // 4.
    if (operacao == u'E' && formaEmissaoCTeSelecionada().descricao == QLatin1String("FS-DA") && motivoContingencia().trimmed().isEmpty())
        avisa(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    return ok;
}

namespace {

// The numbers of the rows, from the current one on, whose state is neither authorised nor
// cancelled; `vazia` when no row was walked.
QString cteNaoExportaveis(Query& q, bool& vazia) {
    QStringList numeros;
    vazia = true;
    // The walk starts where the cursor stands and leaves the query at its end, so a caller needing
    // the rows afterwards must call First.
    for (; !q.Eof(); q.Next()) {
        vazia = false;
        // One letter is compared, so a state stored as a word counts by its initial. Rows 10, 11
        // and 12 in states A, D and C give "11".
        const QString s = q.FieldByName(QStringLiteral("SITUACAO")).AsString().left(1);
        if (s != QLatin1String("A") && s != QLatin1String("C")) numeros << q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    }
    return numeros.join(u',');
}

}  // namespace

// The two refusals exclude each other: a number can be listed just when a row was walked, and then
// vazia is false. A query already standing at its end is treated as an empty selection.
void TF_eDoc_Nativo::verificaSelecaoExportaXMLCTe(Query& query) {
    bool vazia = true;
    const QString numeros = cteNaoExportaveis(query, vazia);
    if (!numeros.isEmpty())
        platform::ui::Recusa(QStringLiteral("A(s) CTe(s) ") + numeros +
                 QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! "));
    if (vazia) platform::ui::Recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

void TF_eDoc_Nativo::verificaSelecaoReenviarEmailCTe(Query& query, bool pEnviandoAposAutorizacao) {
    // After a send nothing is refused here; gerenciaReenvioEmailsCte itself passes over the CT-e
    // that were not authorised.
    if (pEnviandoAposAutorizacao) return;
    bool vazia = true;
    const QString numeros = cteNaoExportaveis(query, vazia);
    if (!numeros.isEmpty())
        platform::ui::Recusa(QStringLiteral("Para a(s) cte(s) ") + numeros +
                 QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou Canceladas! "));
    if (vazia) platform::ui::Recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

void TF_eDoc_Nativo::verificaSelecaoObservacoesCTe(Query& query) {
    // Rewound here, so the result does not depend on where the cursor stood. The loop below leaves
    // the query at its end, and btnObservacoesViagemClick therefore calls First again before
    // reading the CT-e.
    query.First();
    if (query.Eof()) platform::ui::Recusa(QStringLiteral("Selecione um conhecimento para prosseguir!"));
    for (; !query.Eof(); query.Next())
        if (query.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("D"))
            platform::ui::Recusa(QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
}

// ---- state writers and the answer ------------------------------------------------------------

void setarCTeProcessamento(long long id_cte) {
    // The row count is not looked at: this writes the state an answer reported, without claiming
    // the CT-e as marcarCTeEnvio does.
    cteGrava(SetarCTeProcessamento_SQL, {{QStringLiteral("id_cte"), id_cte}}, QStringLiteral("Problemas ao setar a CTe em processamento\r"));
}

// The test and the write are one statement, and its row count tells who won. When two stations
// send the same CT-e, one update changes 1 row and goes on; the other changes 0 and is refused.
// Reading the state first and writing it afterwards would let both through.
void marcarCTeEnvio(long long id_cte) {
    if (cteGrava(MarcarCTeEnvio_SQL, {{QStringLiteral("id_cte"), id_cte}}, QStringLiteral("Problemas ao setar a CTe em processamento\r")) == 0)
        throw rtl::Exception(QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha "
                                            "CTe em Processamento."));
}

void setarCTeDigitacao(long long id_cte) {
    cteGrava(SetarSituacaoCTeDigitacao_SQL, {{QStringLiteral("id_cte"), id_cte}}, QStringLiteral("Problemas ao setar a CTe em digitação\r"));
}

// Forwards to the free function, which both panels share.
void TF_eDoc_Nativo::setarSituacaoCTeDigitacao(long long id_cte) { setarCTeDigitacao(id_cte); }

// The XML has to be stored before this runs, as enviarCTe and resolverCTe do by calling
// gravarXmlCTe ahead of atualizarSituacaoCTe. In the reverse order the update would find no XML,
// change 0 rows and raise.
void TF_eDoc_Nativo::setarSituacaoCTeAutorizado(const TRetornoManager& retorno) {
    if (retorno.situacao != QLatin1String("A")) return;
    // The authorised XML is the fiscal record: a CT-e without it stays in processing.
    if (cteGrava(SetarSituacaoCTeAutorizadoComXml_SQL,
                 {{QStringLiteral("data_autorizacao"), retorno.dataAutorizacao},
                  {QStringLiteral("numero_protocolo"), retorno.protocolo},
                  {QStringLiteral("id_cte"), qint64(retorno.id_documento)}},
                 QStringLiteral("Problemas ao setar a CTe para Autorizada\r")) == 0)
        throw rtl::Exception(SemXmlAutorizado(QStringLiteral("CTe"), retorno));
}

void TF_eDoc_Nativo::setarFormaEmissaoCTe(TCTe& cte, short codigo, const QString& justificativa) {
    cteGrava(SetarFormaEmissaoCTe_SQL,
             {{QStringLiteral("forma_emissao"), int(codigo)},
              {QStringLiteral("justificativa"), justificativa},
              {QStringLiteral("chave"), 1},
              {QStringLiteral("id_cte"), cte.id_cte}},
             QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "));
    // Set after the write succeeded, and taken from the mode selected on screen, not from codigo.
    // The caller must therefore pass the code of the mode that is still selected.
    cte.descricaoFormaEmissao = formaEmissaoCTeSelecionada().descricao;
}

void TF_eDoc_Nativo::gravarXmlCTe(const QStringList& xml, long long id_cte) {
    // Callers split the file's text at the line feed, and joining with the same character gives
    // back the text exactly, carriage returns included.
    const QString texto = xml.join(u'\n');
    // With nothing to store the method returns, so an XML already on the CT-e is not overwritten
    // by an empty one.
    if (texto.isEmpty()) return;
    try {
        platform::db::Sql(GravarXmlCTe_SQL, {{QStringLiteral("arquivo_cte"), texto}, {QStringLiteral("id_cte"), id_cte}}).Exec();
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao setar o XML no CTe!\r") + platform::ui::ExceptionMessage(e));
    }
}

// The state letter picks the writer. The flag governs "D" alone: the send passes false, so such an
// answer leaves the CT-e in processing, while the resolve passes true and returns it to typing. A
// letter not listed writes nothing.
void TF_eDoc_Nativo::atualizarSituacaoCTe(const TRetornoManager& retorno, bool digitacao) {
    const QString& s = retorno.situacao;
    if (s == QLatin1String("A")) {
        setarSituacaoCTeAutorizado(retorno);
    } else if (s == QLatin1String("G")) {
        setarSituacaoCTeDenegado(retorno.id_documento);
    } else if (s == QLatin1String("C")) {
        // The cancellation writer is plugged in from another module; while the hook is empty, a
        // "C" answer changes no state here.
        if (GanchosCTe().SetarSituacaoCTeCancelado) GanchosCTe().SetarSituacaoCTeCancelado(*this, retorno);
    } else if (s == QLatin1String("P")) {
        setarCTeProcessamento(retorno.id_documento);
    } else if (s == QLatin1String("D") && digitacao) {
        setarSituacaoCTeDigitacao(retorno.id_documento);
    }
}

void TF_eDoc_Nativo::exibirResultadoCTe(const TRetornoManager& retorno) {
    const QString& s = retorno.situacao;
    const QString inicio = QStringLiteral("CTe: ") + retorno.numero_documento + QStringLiteral(" : Resultado: ");
    // Gives, for example, "CTe: 120 : Resultado: 100  Autorizado o uso", with the return code
    // trimmed. Cancelled CT-e, and those in processing under FS-DA, are logged in green without
    // the code, because for FS-DA processing is not shown as a failure.
    const QString completo = inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    if (s == QLatin1String("C") || (s == QLatin1String("P") && retorno.descricaoFormaEmissao == QLatin1String("FS-DA")))
        exibirLog(inicio + retorno.descricaoRetorno, clGreen);
    else if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        exibirLog(completo, clRed);
    else if (s != QLatin1String("A"))
        exibirLog(completo, clBlack);
    else
        exibirLog(completo, clGreen);
}

}  // namespace edoc
