// The document-server panel on freight bills: the stand-alone CT-e and trip lists, the trip tab
// that follows the load list, the selection, the tab set-up, the CT-e modes, the state writers,
// the database half of the cancellations, the undo of CT-e billing, the observations and the
// CT-e's TX2 (the in-process panel's writer, with the recipients line this panel adds).
#include <QGridLayout>
#include "platform/db/DataSet.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDocObservacao_Abertura.h"
#include "edoc/U_eDocServidor_CTe_SQL.h"
#include "edoc/U_eDoc_Nativo_Cancelamento_SQL.h"
#include "edoc/U_eDoc_Nativo_Exportacao_SQL.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe.h"
#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {




// The grid of one list, the Documento column fifth; the trip grid names its trip after it,
// binds Situação to the state letter and shows the category in place of the type.
Grid* gradeCTe(TabSheet* aba, const char* nome, DataSource* ds, bool viagem) {
    auto* l = new QVBoxLayout(aba);
    l->setContentsMargins(2, 2, 2, 2);
    auto* g = new Grid(aba, QString::fromLatin1(nome), ds);
    l->addWidget(g);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    if (!viagem) {
        AddColumns(g, {
                          {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
                          {.Caption = "Mod", .FieldName = "MODELO_DOCUMENTO_FISCAL", .Width = 36},
                          {.Caption = "Esp", .FieldName = "ESPECIE", .Width = 40},
                          {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
                          {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
                          {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
                          {.Caption = "Modo", .FieldName = "MODO", .Width = 70},
                          {.Caption = "Tipo Cte", .FieldName = "DESCRICAO_TIPO_CTE", .Width = 120},
                          {.Caption = "Averbação", .FieldName = "NUMERO_AVERBACAO", .Width = 110},
                          {.Caption = "Sit", .FieldName = "SITUACAO_AVERBACAO", .Width = 40},
                          {.Caption = "Destinatário", .FieldName = "DESTINATARIO_ID_ENTIDADE", .Width = 80},
                          {.Caption = "Razão Social", .FieldName = "DESTINATARIO_RAZAO_SOCIAL", .Width = 200},
                          {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 120},
                          {.Caption = "Valor Total", .FieldName = "VALOR_PRESTACAO_SERVICO_TOTAL", .Width = 90, .Alignment = direita},
                          {.Caption = "Usuário Criação", .FieldName = "USUARIO_CRIACAO", .Width = 90},
                          {.Caption = "ID", .FieldName = "ID_NOTA_FISCAL", .Visible = false},
                          {.Caption = "ID_CTE", .FieldName = "ID_CTE", .Visible = false},
                          {.Caption = "Chave Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
                      });
    } else {
        AddColumns(g, {
                          {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
                          {.Caption = "Mod", .FieldName = "MODELO_DOCUMENTO_FISCAL", .Width = 36},
                          {.Caption = "Esp", .FieldName = "ESPECIE", .Width = 40},
                          {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
                          {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
                          {.Caption = "Viagem", .FieldName = "ID_CTE_VIAGEM", .Width = 70},
                          {.Caption = "Situação", .FieldName = "SITUACAO", .Width = 60},
                          {.Caption = "Modo", .FieldName = "MODO", .Width = 70},
                          {.Caption = "Cat", .FieldName = "ID_CATEGORIA_CTE", .Width = 60},
                          {.Caption = "Averbação", .FieldName = "NUMERO_AVERBACAO", .Width = 110},
                          {.Caption = "Sit", .FieldName = "SITUACAO_AVERBACAO", .Width = 40},
                          {.Caption = "Destinatário", .FieldName = "DESTINATARIO_ID_ENTIDADE", .Width = 80},
                          {.Caption = "Razão Social", .FieldName = "DESTINATARIO_RAZAO_SOCIAL", .Width = 200},
                          {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 120},
                          {.Caption = "Valor Total", .FieldName = "VALOR_PRESTACAO_SERVICO_TOTAL", .Width = 90, .Alignment = direita},
                          {.Caption = "Usuário Criação", .FieldName = "USUARIO_CRIACAO", .Width = 90},
                          {.Caption = "ID", .FieldName = "ID_NOTA_FISCAL", .Visible = false},
                          {.Caption = "ID_CTE", .FieldName = "ID_CTE", .Visible = false},
                          {.Caption = "Chave Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
                      });
    }
    return g;
}

}  // namespace

void TF_eDoc::montaCTe() {
    Q_Cte = velmo::CriaConsulta(this, "Q_Cte", Q_Cte_Servidor_SQL);
    Q_Viagem = velmo::CriaConsulta(this, "Q_Viagem", Q_Viagem_Servidor_SQL);
    Q_ViagemCteNfe = velmo::CriaConsulta(this, "Q_ViagemCteNfe", Q_ViagemCteNfe_Servidor_SQL);
    Q_CTeSelecionado = velmo::CriaConsulta(this, "Q_CTeSelecionado", Q_CTeSelecionado_Servidor_SQL);
    Q_VerificaFat_NFe_CTe = velmo::CriaConsulta(this, "Q_VerificaFat_NFe_CTe", Q_VerificaFat_NFe_CTe_SQL);
    Q_EnvEmail = velmo::CriaConsulta(this, "Q_EnvEmail", Q_EnvEmail_SQL);
    // One observation row from whichever source holds the document; the dialog stores it.
    Q_Observacoes = velmo::CriaConsulta(this, "Q_Observacoes", Q_Observacoes_SQL);
    upd_Observacoes.ModifySQL = QString::fromUtf8(upd_Observacoes_Modify_SQL);
    Q_Observacoes->UpdateObject = &upd_Observacoes;
    Q_Observacoes->CachedUpdates = true;
    DS_Observacoes = new DataSource(this, QStringLiteral("DS_Observacoes"), Q_Observacoes);
    // The tick column is edited in the lists only.
    for (Query* q : {Q_Cte, Q_Viagem, Q_ViagemCteNfe}) q->CachedUpdates = true;
    Q_Cte->AfterOpen = [this](DataSet& d) { Q_CteAfterOpen(d); };
    Q_Viagem->AfterOpen = [this](DataSet& d) { Q_ViagemAfterOpen(d); };
    Q_ViagemCteNfe->AfterOpen = [this](DataSet& d) { Q_ViagemAfterOpen(d); };
    DS_Cte = new DataSource(this, QStringLiteral("DS_Cte"), Q_Cte);
    DS_Viagem = new DataSource(this, QStringLiteral("DS_Viagem"), Q_Viagem);
    cxGridDBTCTeAvulso = gradeCTe(TabSheetCTe, "cxGridDBTCTeAvulso", DS_Cte, false);
    cxGridDBTViagem = gradeCTe(TabSheetViagem, "cxGridDBTViagem", DS_Viagem, true);
    cxGridDBTViagem->OnCheckEdited = [this](QObject* s) { cxGridDBTViagemSelPropertiesEditValueChanged(s); };
    cxGridDBTCTeAvulso->OnCheckEdited = [this](QObject* s) { cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(s); };

    auto* botoes = new QHBoxLayout;
    btnDesfazerFaturamentoCTe =
        new Button(TabSheetViagem, QStringLiteral("btnDesfazerFaturamentoCTe"), QStringLiteral("Desfazer Manifestação"));
    btnObservacoesViagem = new Button(TabSheetViagem, QStringLiteral("btnObservacoesViagem"), QStringLiteral("Observações"));
    botoes->addWidget(btnDesfazerFaturamentoCTe);
    botoes->addWidget(btnObservacoesViagem);
    botoes->addStretch();
    static_cast<QVBoxLayout*>(TabSheetViagem->layout())->addLayout(botoes);
    btnDesfazerFaturamentoCTe->OnClick = [this](QObject* s) { btnDesfazerFaturamentoCTeClick(s); };
    btnObservacoesViagem->OnClick = [this](QObject* s) { btnObservacoesViagemClick(s); };

    // The auxiliary document's name beside the print button.
    LblDanfeDacte = new Label(Panel1, QStringLiteral("LblDanfeDacte"), QStringLiteral("DANFE"));
    if (auto* g = qobject_cast<QGridLayout*>(Panel1->layout())) g->addWidget(LblDanfeDacte, 3, 0);

    pcDocumentos->OnChange = [this](QObject* s) { PageControl1Change(s); };
    Q_Romaneio->AfterScroll = [this](DataSet& d) { Q_RomaneioAfterScroll(d); };
    GanchosServidor().VerificarCTeRomaneio = [](TF_eDoc& p, long long romaneio) {
        p.Q_VerificaFat_NFe_CTe->Close();
        p.Q_VerificaFat_NFe_CTe->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(romaneio);
        p.Q_VerificaFat_NFe_CTe->Open();
        if (p.Q_VerificaFat_NFe_CTe->IsEmpty()) return;
        p.v_id_viagem_romaneio = p.Q_VerificaFat_NFe_CTe->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger();
        p.v_sequencial_romaneio_viagem = romaneio;
        p.habilitaEdoc_Nfe_Cte(romaneio);
    };
    montaEnvioCTe();
}

void TF_eDoc::Q_CteAfterOpen(DataSet& d) {
    for (const char* f : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        d.FieldByName(QString::fromLatin1(f)).DisplayFormat = QStringLiteral("#,0.00");
}

void TF_eDoc::Q_ViagemAfterOpen(DataSet& d) {
    for (const char* f : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
        d.FieldByName(QString::fromLatin1(f)).DisplayFormat = QStringLiteral("#,0.00");
}

// ---- opening -------------------------------------------------------------------------------

namespace {

// Steps 1 and 2 of both entries: only the entry's tab, the buttons of a CT-e list.
void mostraSoAbaCTe(TF_eDoc& p, TabSheet* aba) {
    for (TabSheet* t : {p.TabSheetMDFe, p.TabSheetNFSe, p.TabSheetOrdemCompra, p.TabSheetRomaneio, p.TabSheetNFe, p.TabSheetViagem, p.TabSheetCTe})
        if (t != aba) t->SetTabVisible(false);
    aba->SetTabVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{p.btnExportaRomaneioExcel, p.BtnCertificados, p.btnTermoCompromisso, p.btnComprovante})
        w->hide();
    p.Panel4->show();
    p.btnDocumentos->show();
    p.LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
}

// Step 4 before the showing: the server of the first CT-e's issuer, the certificate, the motives
// and the CT-e modes (the company's FS-DA permission read first, so that it is marked already on
// this opening).
void preparaCTe(TF_eDoc& p, Query& lista) {
    p.carregarParametrosEdoc(lista.FieldByName(QStringLiteral("CNPJ")).Value());
    p.VerificaVencimentoCertificado(QStringLiteral("cte"));
    Query& par = *p.servidor.Q_Parametros;
    p.carregarMotivosContingencia(par.Active() && !par.IsEmpty() ? par.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString()
                                                                 : QString());
    p.permiteContingenciaFSDA(p.empresaAtiva());
    p.carregarModosCTe();
}

}  // namespace

void TF_eDoc::gerenciarCTe() {
    // 1. and 2.
    mostraSoAbaCTe(*this, TabSheetCTe);
    pcDocumentos->SetActivePage(TabSheetCTe);
    // 3.
    Q_Cte->Close();
    Q_Cte->Open();
    if (Q_Cte->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // 4.
    preparaCTe(*this, *Q_Cte);
    ShowModal();
}

void TF_eDoc::gerenciarViagem() {
    mostraSoAbaCTe(*this, TabSheetViagem);
    Q_Viagem->Close();
    Q_Viagem->Open();
    if (Q_Viagem->IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    preparaCTe(*this, *Q_Viagem);
    // The trip's manifest, when there is one.
    if (GanchosServidor().HabilitaEdocViagem)
        GanchosServidor().HabilitaEdocViagem(*this, 0, Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger());
    ShowModal();
}

void TF_eDoc::fncSetEmitenteCTe(long long) {}

// ---- modes ---------------------------------------------------------------------------------

void TF_eDoc::carregarModosCTe() {
    comboModo->SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")});
    comboModo->SetItemIndex(0);
    if (!vPermiteContigenciaFSDA) marcarItemDesabilitado(*comboModo, 1, true);
}

void TF_eDoc::retornarFormaEmissaoCTe(TFormaEmissao& forma) {
    switch (comboModo->ItemIndex()) {
    case 1: forma = {5, QStringLiteral("FS-DA"), {}}; break;
    case 2: forma = {7, QStringLiteral("SVC-RS"), {}}; break;
    case 3: forma = {8, QStringLiteral("SVC-SP"), {}}; break;
    default: forma = {1, QStringLiteral("Normal"), {}}; break;
    }
}

bool TF_eDoc::abaCTeAtiva() const {
    return TabSheetCTe->TabVisible() || (TabSheetViagem->TabVisible() && pcDocumentos->ActivePage() == TabSheetViagem);
}

// ---- the active tab and the load list --------------------------------------------------------

void TF_eDoc::PageControl1Change(QObject*) { atualizarAbaAtiva(); }

void TF_eDoc::atualizarAbaAtiva() {
    TabSheet* aba = pcDocumentos->ActivePage();
    const auto mostra = [](std::initializer_list<QWidget*> ws, bool v) {
        for (QWidget* w : ws) w->setVisible(v);
    };
    if (aba == TabSheetViagem) {
        if (v_sequencial_romaneio_viagem) {
            Q_Viagem->Close();
            Q_Viagem->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(v_sequencial_romaneio_viagem);
            Q_Viagem->Open();
        }
        if (!platform::db::TemLinhas(Q_Viagem)) return;
        mostra({btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados}, false);
        mostra({btnDocumentos, btnPreview, btnExporta, btnInutiliza}, true);
        LblDanfeDacte->SetCaption(QStringLiteral("DACTE"));
        carregarParametrosEdoc(Q_Viagem->FieldByName(QStringLiteral("CNPJ")).Value());
        carregarModosCTe();
        if (GanchosServidor().ConsultarStatusCTe) GanchosServidor().ConsultarStatusCTe(*this);
    } else if (aba == TabSheetRomaneio) {
        mostra({btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza}, true);
        mostra({btnEncerra, BtnCertificados}, false);
        LblDanfeDacte->SetCaption(QStringLiteral("DANFE"));
        carregarParametrosEdoc(QVariant());
        carregarModosNFe();
    } else if (aba == TabSheetMDFe) {
        if (GanchosServidor().AtivarAbaMDFe) GanchosServidor().AtivarAbaMDFe(*this);
    }
}

void TF_eDoc::Q_RomaneioAfterScroll(DataSet& d) {
    if (d.IsEmpty()) return;
    const long long romaneio = d.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    if (romaneio == v_sequencial_romaneio_selecionado) return;
    v_sequencial_romaneio_selecionado = romaneio;
    verificarCTeRomaneio(romaneio);
    if (GanchosServidor().HabilitaEdocViagem) GanchosServidor().HabilitaEdocViagem(*this, romaneio, 0);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(long long sequencial_romaneio) {
    // From now on the trip tab of this panel shows the load's CT-e.
    Q_Viagem->Close();
    Q_Viagem->SetSql(Q_ViagemCteNfe->SqlText());
    Q_Viagem->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio);
    Q_Viagem->Open();
    if (!Q_Viagem->IsEmpty()) TabSheetViagem->SetTabVisible(true);
}

// ---- selection -----------------------------------------------------------------------------

Query* TF_eDoc::selecionarCTe() { return selecionarCTeDaAba(*TabSheetCTe, *cxGridDBTCTeAvulso, *cxGridDBTViagem, *Q_CTeSelecionado); }

void TF_eDoc::remarcarSelecaoCTe(DataSet& selecao) {
    try {
        remarcarListaCTe(TabSheetCTe->TabVisible() ? *Q_Cte : *Q_Viagem, selecao);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionMessage(e), clBlack);
    }
}

// ---- state writers and the database half of cancellations -------------------------------------

void TF_eDoc::setarSituacaoCTeDigitacao(long long id_cte) { setarCTeDigitacao(id_cte); }

void TF_eDoc::setarSituacaoCTeDenegado(long long id_cte) { setarCTeDenegado(id_cte); }

void TF_eDoc::cancelarNotaFiscalBanco(long long id_nota_fiscal, const QDateTime& data_cancelamento) {
    // 1. The justification found is kept for what follows.
    TDadosCancelamento& d = vDadosCancelamento;
    if (d.justificativa.trimmed().isEmpty()) {
        d.justificativa =
            Sql(Q_cancelamento_SQL, {{"id_nota_fiscal", id_nota_fiscal}}).Open().FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).AsString();
        if (d.justificativa.trimmed().isEmpty()) d.justificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
    }
    cancelamento::DadosBanco b{d.justificativa, d.motivo, d.reimprime, d.recepcaoFisica, d.pedidoDestino, d.variosDocumentosComLeitor, {}, {}};
    // 3. The selected note's own reception and destination order.
    if (platform::db::TemLinhas(Q_NFeSelecionada) && Q_NFeSelecionada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == id_nota_fiscal) {
        if (platform::db::Field* f = Q_NFeSelecionada->FindField(QStringLiteral("ID_RECEPCAO_PRODUTO"))) b.recepcaoNota = f->Value();
        if (platform::db::Field* f = Q_NFeSelecionada->FindField(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))) b.pedidoNota = f->Value();
    }
    // 2. and 4.
    cancelamento::cancelarNotaFiscalBanco(id_nota_fiscal, data_cancelamento, b);
}

void TF_eDoc::cancelarCTeBanco(long long id_cte, const QString& data_cancelamento) {
    cancelamento::cancelarCTeBanco(id_cte, data_cancelamento, vDadosCancelamento.justificativa);
}

// ---- undo of CT-e billing and observations ---------------------------------------------------

void TF_eDoc::desfaturarCTe(long long id_cte_viagem, long long id_cte) {
    edoc::desfaturarCTe(platform::db::TemLinhas(Q_VerificaFat_NFe_CTe), id_cte_viagem, id_cte);
}

void TF_eDoc::btnDesfazerFaturamentoCTeClick(QObject*) {
    // 1.
    velmo::VerificaPermissaoCTe();
    // 2.
    Query& selecao = *selecionarCTe();
    verificarSelecaoDesfazer(selecao, PaginaVisivel(TabSheetMDFe), abaCTeAtiva());
    // 3.
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        rtl::Abort();
    // 4.
    habilitarBotoes(false, false);
    // 5. Each CT-e commits its own undo: a failure stops at that CT-e, the earlier stay undone.
    try {
        // The visible CT-e list: on a load's trip tab the first list with rows is the load list.
        Query* lista = TabSheetCTe->TabVisible() ? Q_Cte : Q_Viagem;
        for (lista->First(); !lista->Eof(); lista->Next()) {
            if (lista->FieldByName(QStringLiteral("SEL")).AsInteger() != 1) continue;
            const long long viagem = platform::db::TemLinhas(Q_Viagem) ? Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger() : 0;
            desfaturarCTe(viagem, lista->FieldByName(QStringLiteral("ID_CTE")).AsInteger());
        }
    } catch (...) {
        habilitarBotoes(true, false);
        remarcarSelecaoCTe(selecao);
        throw;
    }
    // 6.
    MessageDlg(QStringLiteral("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    remarcarSelecao(*selecionarNFe());
    habilitarBotoes(true, false);
}

void TF_eDoc::verificarSelecaoObservacoesCTe(Query& query) {
    query.First();
    if (query.Eof()) platform::ui::Recusa(QStringLiteral("Selecione um conhecimento para prosseguir!"));
    for (; !query.Eof(); query.Next())
        if (query.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("D"))
            platform::ui::Recusa(QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
    query.First();
}

void TF_eDoc::btnObservacoesViagemClick(QObject*) {
    Query& selecao = *selecionarCTe();
    // 1.
    verificarSelecaoObservacoesCTe(selecao);
    // 2. Only the CT-e's branch has its key.
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName(QStringLiteral("ID_CTE")).setValue(selecao.FieldByName(QStringLiteral("ID_CTE")).AsInteger());
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(QVariant());
    Q_Observacoes->ParamByName(QStringLiteral("ID_MDFE")).setValue(QVariant());
    Q_Observacoes->Open();
    // 3.
    AberturaObservacao abertura;
    abertura.situacao = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
    abertura.tipo = Q_Observacoes->FieldByName(QStringLiteral("TIPO")).AsString();
    abertura.database = &platform::db::Database::byName(QStringLiteral("Data_Base"));
    abertura.dsObservacoes = DS_Observacoes;
    abertura.telaEdoc = this;
    ScreenRegistry::Open(QStringLiteral("TF_eDocObservacao"), this, abertura);
}

void TF_eDoc::extrairXMLProc(const QString& resposta, QString& xml) { xml = edoc::extrairXMLProc(resposta, abaCTeAtiva()); }

// ---- TX2 -------------------------------------------------------------------------------------

void TF_eDoc::montarTX2CTe(TCTe& cte) {
    // 1.-4. The in-process panel's writer, groups 1 to 10 in their order.
    montarLinhasTX2CTe(cte);
    // 4.11.
    incluirEmailsCTe(cte);
    // 5.
    gravarTX2CTe(cte);
}

void TF_eDoc::incluirDocumentosCTe(TCTe& cte) { gerarTX2CTeDocumentos(cte); }
void TF_eDoc::incluirComponentesCTe(TCTe& cte) { gerarTX2CTeComponentes(cte); }
void TF_eDoc::incluirCargaCTe(TCTe& cte) { gerarTX2CTeCarga(cte); }
void TF_eDoc::incluirSeguroCTe(TCTe& cte) { gerarTX2CTeSeguro(cte); }
void TF_eDoc::incluirDocAnteriorCTe(TCTe& cte) { gerarTX2CTeDocumentoAnterior(cte); }
void TF_eDoc::incluirMultimodalCTe(TCTe& cte) { gerarTX2CTeMultimodal(cte); }
void TF_eDoc::incluirComplementosCTe(TCTe& cte) { gerarTX2CTeComplemento(cte); }
void TF_eDoc::incluirComponentesComplementoCTe(long long id_cte_complemento, TCTe& cte) {
    gerarTX2CTeComplementoComponentes(cte, id_cte_complemento);
}
void TF_eDoc::incluirValePedagioCTe(TCTe& cte) { gerarTX2CTeValePedagio(cte); }
void TF_eDoc::incluirVeiculosCTe(TCTe& cte) { gerarTX2CTeVeiculos(cte); }
void TF_eDoc::incluirMotoristasCTe(TCTe& cte) { gerarTX2CTeMotoristas(cte); }

void TF_eDoc::incluirEmailsCTe(TCTe& cte) {
    // 1.
    Q_EnvEmail->Close();
    Q_EnvEmail->ParamByName(QStringLiteral("id_cte")).setValue(cte.id_cte);
    Q_EnvEmail->Open();
    QString lista;
    for (Q_EnvEmail->First(); !Q_EnvEmail->Eof(); Q_EnvEmail->Next()) {
        const QString entidade = Q_EnvEmail->FieldByName(QStringLiteral("ENTIDADE")).AsString();
        const QString email = Q_EnvEmail->FieldByName(QStringLiteral("EMAIL")).AsString();
        // 2.
        if (email.trimmed().isEmpty()) {
            exibirLog(QStringLiteral("Email não enviado ao ") + entidade, clRed);
            exibirLog(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), clRed);
            exibirLog(entidade + QStringLiteral(": ") + Q_EnvEmail->FieldByName(QStringLiteral("ID_ENTIDADE")).AsString() + QStringLiteral(" - ") +
                          Q_EnvEmail->FieldByName(QStringLiteral("NOME")).AsString(),
                      clRed);
            continue;
        }
        // 3.
        lista = lista.isEmpty() ? email : lista.trimmed() + u',' + email;
    }
    // 4.
    cte.CTe << QStringLiteral("emaildestinatario=") + lista;
}

}  // namespace edoc
