#include "edoc/U_eDoc_Nativo_Comprovante.h"

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Comprovante_SQL.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoComprovante, Q_DacteConferencia_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_DocDacte_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_ServicoDacte_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_ComprovanteQuebra_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_Comprovante_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_ComprovanteTitulos_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_ComprovanteTotal_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_ComprovanteRastreabilidade_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, GeraDocumentoSemValidadeFiscal_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_Canhotos_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, Q_CartaFrete_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, qryImpressaocartaFrete_SQL);
VELMO_SQL_CATALOG(eDocNativoComprovante, UsuarioReimpressaoCartaFrete_SQL);

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::Relatorio;
using platform::print::TipoBanda;

namespace {


void reabreC(Query& q) {
    q.Close();
    q.Open();
}

ElementoRelatorio& rotuloC(BandaRelatorio& b, double left, double top, double width, const QString& texto, double tamanho = 8,
                           bool negrito = false, const QString& nome = {}) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, left, top, width, texto, nome);
    e.tamanhoFonte = tamanho;
    e.negrito = negrito;
    return b.adiciona(e);
}

// A field of the band's dataset.
ElementoRelatorio& campoC(BandaRelatorio& b, double left, double top, double width, const char* campo, const QString& formato = {},
                          double tamanho = 8, const QString& antes = {}) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Campo, left, top, width, antes);
    e.campo = QString::fromLatin1(campo);
    e.formato = formato;
    e.tamanhoFonte = tamanho;
    if (formato.startsWith(u'#')) e.alinhamento = Qt::AlignRight;
    return b.adiciona(e);
}

// A field of another dataset's current record, read as the element prints.
ElementoRelatorio& deC(BandaRelatorio& b, double left, double top, double width, Query& q, const char* campo, const QString& antes = {},
                       double tamanho = 8, const QString& formato = {}, const QString& nome = {}) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, left, top, width, {}, nome);
    e.tamanhoFonte = tamanho;
    if (formato.startsWith(u'#')) e.alinhamento = Qt::AlignRight;
    const QString nomeCampo = QString::fromLatin1(campo);
    e.OnPrint = [&q, nomeCampo, antes, formato](ElementoRelatorio& el) {
        if (!q.Active() || q.IsEmpty()) {
            el.texto = antes;
            return;
        }
        platform::db::Field& f = q.FieldByName(nomeCampo);
        el.texto = antes + (formato.isEmpty() || f.IsNull() ? f.AsString() : rtl::FormatFloat(formato, f.AsDecimal()));
    };
    return b.adiciona(e);
}

// A field of the band's dataset after its caption.
ElementoRelatorio& campoRotuladoC(BandaRelatorio& b, double left, double top, double width, const char* campo, const QString& antes = {},
                                  const QString& formato = {}) {
    ElementoRelatorio& e = campoC(b, left, top, width, campo, formato, 8, antes);
    e.alinhamento = Qt::AlignLeft;
    return e;
}

void consultaC(Query& q, const char* nome, const char* sql) {
    q.setObjectName(QString::fromLatin1(nome));
    q.SetSql(QString::fromUtf8(sql));
}

}  // namespace

namespace {

// The panel's sales parameters, opened for the company of its active list when they are not.
template <class Painel>
std::function<DataSet*()> parametrosVendasDe(Painel& p) {
    return [&p]() -> DataSet* {
        if (!p.Q_ParametrosVendas->Active()) {
            p.Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(QVariant::fromValue<long long>(p.empresaAtiva()));
            p.Q_ParametrosVendas->Open();
        }
        return p.Q_ParametrosVendas;
    };
}

}  // namespace

RelatoriosNativo::RelatoriosNativo(TF_eDoc_Nativo& p)
    : RelatoriosNativo(p, p.vFolhaDacte, [&p] { return p.selecionarNFe(); }, [&p] { return p.Q_NFeSelecionada; },
                       [&p] { return p.selecionarCTe(); },
                       [&p](bool on) { p.habilitaBotoes(on, false); }, parametrosVendasDe(p)) {}

RelatoriosNativo::RelatoriosNativo(TF_eDoc& p)
    : RelatoriosNativo(p, p.vFolhaDacte, [&p] { return p.selecionarNFe(); }, [&p] { return p.Q_NFeSelecionada; },
                       [&p] { return p.selecionarCTe(); }, [&p](bool on) { p.habilitarBotoes(on, false); }, parametrosVendasDe(p)) {}

RelatoriosNativo::RelatoriosNativo(Form& painel, int& folhaDacte, std::function<Query*()> selecionarNFe,
                                   std::function<Query*()> notasSelecionadas, std::function<Query*()> selecionarCTe,
                                   std::function<void(bool)> habilitaBotoes, std::function<DataSet*()> parametrosVendas)
    : QObject(&painel),
      dacte(this, folhaDacte),
      painel_(painel),
      selecionarNFe_(std::move(selecionarNFe)),
      notasSelecionadas_(std::move(notasSelecionadas)),
      selecionarCTe_(std::move(selecionarCTe)),
      habilitaBotoes_(std::move(habilitaBotoes)),
      parametrosVendas_(std::move(parametrosVendas)) {
    setObjectName(QStringLiteral("RelatoriosNativo"));
    consultaC(Q_ComprovanteQuebra, "Q_ComprovanteQuebra", Q_ComprovanteQuebra_SQL);
    consultaC(Q_Comprovante, "Q_Comprovante", Q_Comprovante_SQL);
    consultaC(Q_ComprovanteTitulos, "Q_ComprovanteTitulos", Q_ComprovanteTitulos_SQL);
    consultaC(Q_ComprovanteTotal, "Q_ComprovanteTotal", Q_ComprovanteTotal_SQL);
    consultaC(Q_ComprovanteRastreabilidade, "Q_ComprovanteRastreabilidade", Q_ComprovanteRastreabilidade_SQL);
    consultaC(Q_Canhotos, "Q_Canhotos", Q_Canhotos_SQL);
    consultaC(Q_CartaFrete, "Q_CartaFrete", Q_CartaFrete_SQL);
    consultaC(Q_CartaFreteImpressa, "Q_CartaFreteImpressa", Q_CartaFrete_SQL);
    Q_CartaFrete.ParamByName(QStringLiteral("chave")).setAsInteger(6);
    Q_CartaFreteImpressa.ParamByName(QStringLiteral("chave")).setAsInteger(5);
    Q_Canhotos.AfterOpen = [this](DataSet& ds) { Q_CanhotosAfterOpen(ds); };
    montaComprovante();
    montaCanhotos();
    montaCartaFrete();
}

void RelatoriosNativo::emite(Relatorio& r, bool visualiza) {
    viaInicial_ = viaImpressa_;
    if (visualiza) {
        r.Dispositivo = QStringLiteral("Screen");
        velmo::VisualizaRelatorio(r);
        return;
    }
    r.Dispositivo = QStringLiteral("Printer");
    r.MostrarDialogoImpressao = false;
    r.Gerar();
    r.Imprimir(impressora);
}

// ---- CT-e conference report -------------------------------------------------------------------

RelatorioDacteConferencia::RelatorioDacteConferencia(QObject* dono, int& folha) : QObject(dono), folha_(folha) {
    consultaC(Q_DacteConferencia, "Q_DacteConferencia", Q_DacteConferencia_SQL);
    consultaC(Q_DocDacte, "Q_DocDacte", Q_DocDacte_SQL);
    consultaC(Q_ServicoDacte, "Q_ServicoDacte", Q_ServicoDacte_SQL);
    consultaC(Q_DacteTransportador, "Q_DacteTransportador", Q_DacteTransportador_SQL);
    Q_DacteConferencia.AfterOpen = [this](DataSet& ds) { Q_DacteConferenciaAfterOpen(ds); };
    DacteConferencia.setObjectName(QStringLiteral("DacteConferencia"));
    ppRCT.setObjectName(QStringLiteral("ppRCT"));
    monta(DacteConferencia);
    monta(ppRCT);
}

bool RelatorioDacteConferencia::visualiza(bool manual) {
    Q_DacteConferencia.Close();
    Q_DacteConferencia.ParamByName(QStringLiteral("manual")).setAsInteger(manual ? 1 : 0);
    Q_DacteConferencia.Open();
    if (Q_DacteConferencia.IsEmpty()) return false;
    folhaInicial_ = folha_;
    Relatorio& r = manual ? ppRCT : DacteConferencia;
    r.Dispositivo = QStringLiteral("Screen");
    velmo::VisualizaRelatorio(r);
    return true;
}

void RelatorioDacteConferencia::monta(Relatorio& r) {
    r.DataSet = &Q_DacteConferencia;
    r.Titulo = QStringLiteral("DACTE - Conferência");
    r.BeforePrint = [this](Relatorio&) {
        logo_ = false;
        folha_ = folhaInicial_;
    };
    const double w = r.LarguraBanda();
    auto& cab = r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 110);
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 120, {}, QStringLiteral("ppImage1"));
    logo.height = 60;
    cab.adiciona(logo);
    rotuloC(cab, 130, 0, w - 260, QStringLiteral("DACTE - Documento para Conferência"), 12, true);
    rotuloC(cab, 130, 20, w - 260, QStringLiteral("Sem valor fiscal"), 8);
    rotuloC(cab, w - 120, 0, 50, QStringLiteral("Folha"), 8, true);
    rotuloC(cab, w - 70, 0, 70, QStringLiteral("1/"), 8, false, QStringLiteral("lblFolha"));
    campoC(cab, 0, 66, 200, "EMITENTE_NOME", {}, 9);
    campoC(cab, 210, 66, 150, "EMITENTE_CNPJ", {}, 8, QStringLiteral("CNPJ: "));
    campoC(cab, 370, 66, w - 370, "EMITENTE_CIDADE");
    campoC(cab, 0, 84, 150, "NUMERO_DOCUMENTO", {}, 9, QStringLiteral("CT-e Nº "));
    campoC(cab, 160, 84, 60, "SERIE", {}, 8, QStringLiteral("Série "));
    campoC(cab, 230, 84, 150, "DATA_EMISSAO", {}, 8, QStringLiteral("Emissão: "));
    campoC(cab, 390, 84, w - 390, "DESCRICAO_SITUACAO", {}, 8, QStringLiteral("Situação: "));
    cab.BeforePrint = [this, &r](BandaRelatorio&) { ppHeaderBand1BeforePrint(r); };

    auto& grupo = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderBand1"), 0);
    grupo.campoGrupo = QStringLiteral("ID_CTE");
    grupo.novaPaginaAntes = true;

    auto& det = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 150);
    campoC(det, 0, 0, w, "CFOP_NATUREZA", {}, 8, QStringLiteral("CFOP: "));
    campoC(det, 0, 16, w / 2, "REMETENTE_NOME", {}, 8, QStringLiteral("Remetente: "));
    campoC(det, w / 2, 16, w / 2, "DESTINATARIO_NOME", {}, 8, QStringLiteral("Destinatário: "));
    campoC(det, 0, 32, w / 2, "TOMADOR_NOME", {}, 8, QStringLiteral("Tomador: "));
    campoC(det, w / 2, 32, w / 2, "TOMADOR_CNPJ", {}, 8, QStringLiteral("CNPJ/CPF: "));
    campoC(det, 0, 48, w, "PRODUTO_PREDOMINANTE", {}, 8, QStringLiteral("Produto predominante: "));
    campoC(det, 0, 64, 180, "VALOR_TOTAL_CARGA", {}, 8, QStringLiteral("Valor da carga: "));
    campoC(det, 190, 64, 200, "VALOR_PREST_SERVICO_TOTAL", {}, 8, QStringLiteral("Valor total do serviço: "));
    campoC(det, 400, 64, w - 400, "VALOR_PRESTACAO_SERV_RECEBER", {}, 8, QStringLiteral("Valor a receber: "));
    campoC(det, 0, 80, 130, "ICMS_BASE_CALCULO", {}, 8, QStringLiteral("Base ICMS: "));
    campoC(det, 140, 80, 110, "ICMS_ALIQUOTA", {}, 8, QStringLiteral("Alíquota: "));
    campoC(det, 260, 80, 130, "ICMS_ALIQUOTA_REDUCAO", {}, 8, QStringLiteral("Redução: "));
    campoC(det, 400, 80, w - 400, "ICMS_VALOR", {}, 8, QStringLiteral("Valor ICMS: "));
    rotuloC(det, 0, 100, 200, QStringLiteral("Componentes do serviço"), 8, true);
    auto& servicos = det.adicionaSubRelatorio(QStringLiteral("srServicos"));
    servicos.DataSet = &Q_ServicoDacte;
    auto& ls = servicos.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand5"), 14);
    campoC(ls, 0, 0, 250, "DESCRICAO_TIPO_DESPESA");
    campoC(ls, 260, 0, 100, "VALOR", QStringLiteral("#,0.00"));
    auto& docs = det.adicionaSubRelatorio(QStringLiteral("srDocumentos"));
    docs.DataSet = &Q_DocDacte;
    auto& tituloDocs = docs.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppTitleDocumentos"), 16);
    rotuloC(tituloDocs, 0, 2, 200, QStringLiteral("Documentos originários"), 8, true);
    auto& ld = docs.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand6"), 14);
    campoC(ld, 0, 0, 40, "TP_DOC");
    campoC(ld, 50, 0, 150, "RETIRADA_CNPJ").nome = QStringLiteral("ppDBText_RetiradaCnpj");
    campoC(ld, 210, 0, 150, "DESC_NF").nome = QStringLiteral("ppDBText_DescNF");
    campoC(ld, 50, 0, w - 50, "DESC_DOC_NFE").nome = QStringLiteral("ppDBText_DescDocNFe");
    ld.BeforePrint = [this](BandaRelatorio& b) { ppDetailBand6BeforePrint(b); };
    auto& transp = det.adicionaSubRelatorio(QStringLiteral("srTransportador"));
    transp.DataSet = &Q_DacteTransportador;
    auto& tituloTransp = transp.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppTitleTransportador"), 16);
    rotuloC(tituloTransp, 0, 2, 200, QStringLiteral("Transportador"), 8, true);
    auto& lt = transp.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBandTransportador"), 28);
    campoC(lt, 0, 0, 110, "PLACA", {}, 8, QStringLiteral("Placa: "));
    campoC(lt, 115, 0, 40, "UF");
    campoC(lt, 160, 0, 230, "TRANSPORTADOR_NOME");
    campoC(lt, 395, 0, 150, "TRANSPORTADOR_DOCUMENTO", {}, 8, QStringLiteral("CNPJ/CPF: "));
    campoC(lt, 550, 0, w - 550, "TRANSPORTADOR_RNTRC", {}, 8, QStringLiteral("RNTRC: "));
    campoC(lt, 0, 14, 390, "MOTORISTA_NOME", {}, 8, QStringLiteral("Motorista: "));
    campoC(lt, 395, 14, 150, "MOTORISTA_CPF", {}, 8, QStringLiteral("CPF: "));
    det.BeforePrint = [this](BandaRelatorio&) { ppDetailBand4BeforePrint(); };
    auto& obs = r.adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("ppGroupFooterBand1"), 30);
    ElementoRelatorio m = ElementoRelatorio::Em(ElementoRelatorio::Memo, 0, 4, w, QStringLiteral("Observações: "));
    m.campo = QStringLiteral("OBSERVACAO");
    m.tamanhoFonte = 8;
    obs.adiciona(m);
}

void RelatorioDacteConferencia::ppHeaderBand1BeforePrint(Relatorio& r) {
    BandaRelatorio& cab = *r.banda(TipoBanda::CabecalhoPagina);
    // 1.
    if (ElementoRelatorio* logo = cab.elemento(QStringLiteral("ppImage1")); logo && logo->visivel && !logo_) {
        logo_ = true;
        try {
            logo->imagem = velmo::RetornaLogotipo();
        } catch (...) {
        }
    }
    // 2.
    const QVariant id = Q_DacteConferencia.FieldByName(QStringLiteral("ID_CTE")).Value();
    for (Query* q : {&Q_DocDacte, &Q_ServicoDacte}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_CTE")).setAsInteger(id.toLongLong());
        q->Open();
    }
    // 3.
    ++folha_;
    cab.elemento(QStringLiteral("lblFolha"))->texto = QStringLiteral("1/") + QString::number(folha_);
}

void RelatorioDacteConferencia::ppDetailBand6BeforePrint(BandaRelatorio& ld) {
    const bool semChave = Q_DocDacte.FieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).IsNull();
    ld.elemento(QStringLiteral("ppDBText_RetiradaCnpj"))->visivel = semChave;
    ld.elemento(QStringLiteral("ppDBText_DescNF"))->visivel = semChave;
    ld.elemento(QStringLiteral("ppDBText_DescDocNFe"))->visivel = !semChave;
}

void RelatorioDacteConferencia::ppDetailBand4BeforePrint() {
    Q_DacteTransportador.Close();
    Q_DacteTransportador.ParamByName(QStringLiteral("ID_CTE")).setAsInteger(Q_DacteConferencia.FieldByName(QStringLiteral("ID_CTE")).AsInteger());
    Q_DacteTransportador.Open();
}

void RelatorioDacteConferencia::Q_DacteConferenciaAfterOpen(DataSet& ds) {
    for (const char* c : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA",
                          "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
        ds.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("#,0.00");
}

void RelatoriosNativo::previewDacteConferencia(bool manual) { dacte.visualiza(manual); }

void TF_eDoc_Nativo::previewDacteConferencia(bool manual) { relatorios().previewDacteConferencia(manual); }

// ---- delivery receipts ------------------------------------------------------------------------

void RelatoriosNativo::montaComprovante() {
    Relatorio& r = ppComprovante;
    r.setObjectName(QStringLiteral("ppComprovante"));
    r.DataSet = &Q_ComprovanteQuebra;
    r.Titulo = QStringLiteral("Comprovante de Entrega");
    r.BeforePrint = [this](Relatorio&) {
        logoRastreabilidade_ = false;
        viaImpressa_ = viaInicial_;
    };
    const double w = r.LarguraBanda();

    // One receipt page per row.
    auto& pagina = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppTitleBand4"), 36);
    pagina.campoGrupo = QStringLiteral("PAGINA");
    pagina.novaPaginaAntes = true;
    rotuloC(pagina, 0, 0, w - 200, QStringLiteral("COMPROVANTE DE ENTREGA"), 12, true);
    rotuloC(pagina, w - 190, 0, 80, {}, 9, true, QStringLiteral("lblVia"));
    rotuloC(pagina, w - 100, 0, 100, {}, 8, false, QStringLiteral("lblPagina"));
    pagina.BeforePrint = [this](BandaRelatorio&) { ppTitleBand4BeforePrint(); };

    auto& det = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand8"), 120);
    deC(det, 0, 0, w / 2, Q_Comprovante, "EMITENTE", {}, 9).negrito = true;
    deC(det, w / 2, 0, w / 2, Q_Comprovante, "DOCUMENTO", QStringLiteral("Documento: "), 9);
    deC(det, 0, 16, w / 2, Q_Comprovante, "NOME_RECIBO", QStringLiteral("Cliente: "));
    deC(det, w / 2, 16, 120, Q_Comprovante, "CODIGO_CLIENTE", QStringLiteral("Código: "));
    deC(det, w / 2 + 130, 16, w / 2 - 130, Q_Comprovante, "NOME_FANTASIA", QStringLiteral("Fantasia: "));
    deC(det, 0, 30, w / 2, Q_Comprovante, "ENDERECO1");
    deC(det, w / 2, 30, w / 2, Q_Comprovante, "ENDERECO2");
    deC(det, 0, 44, w / 2, Q_Comprovante, "TELEFONES");
    deC(det, w / 2, 44, w / 2, Q_Comprovante, "DATA_EMISSAO", QStringLiteral("Emissão: "));
    deC(det, 0, 58, 150, Q_Comprovante, "NUMERO_PEDIDO", QStringLiteral("Pedido: "));
    deC(det, 160, 58, 200, Q_Comprovante, "CATEGORIA_PEDIDO", QStringLiteral("Categoria: "));
    deC(det, 370, 58, w - 370, Q_Comprovante, "REPRESENTANTE", QStringLiteral("Representante: "));
    deC(det, 0, 72, 200, Q_Comprovante, "ESPECIE_COBRANCA", QStringLiteral("Cobrança: "));
    deC(det, 210, 72, 200, Q_Comprovante, "CONDICAO_PAGAMENTO", QStringLiteral("Condição: "));
    deC(det, 420, 72, w - 420, Q_Comprovante, "REGIAO_VENDA", QStringLiteral("Região: "));
    deC(det, 0, 86, 150, Q_Comprovante, "ORDEM_CARREGAMENTO", QStringLiteral("Ordem carreg.: "));
    deC(det, 160, 86, 200, Q_Comprovante, "MOTORISTA", QStringLiteral("Motorista: "));
    deC(det, 370, 86, 120, Q_Comprovante, "PLACA", QStringLiteral("Placa: "));
    deC(det, 500, 86, w - 500, Q_Comprovante, "ROMANEIO", QStringLiteral("Romaneio: "));
    det.BeforePrint = [this](BandaRelatorio&) { ppDetailBand8BeforePrint(); };

    auto& itens = det.adicionaSubRelatorio(QStringLiteral("srItens"));
    itens.DataSet = &Q_Comprovante;
    auto& colunas = itens.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppHeaderItens"), 16);
    auto& linha = itens.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand10"), 14);
    platform::print::AdicionaColunas(colunas, linha, w,
                                     {{"Linha", "LINHA", 40},
                                      {"Código", "CODIGO_PRODUTO", 60},
                                      {"Produto", "PRODUTO", 220},
                                      {"Qtde", "QUANTIDADE", 60},
                                      {"Peso", "PESO", 70},
                                      {"Un", "UNIDADE", 30},
                                      {"Preço", "VALOR_UNITARIO", 70},
                                      {"ICMS ST", "VALOR_ICMS_ST", 60},
                                      {"Total", "VALOR_TOTAL", 80}});
    for (const auto& e : linha.elementos)
        if (e->campo == QLatin1String("PESO") || e->campo == QLatin1String("QUANTIDADE")) e->formato = QStringLiteral("#,0.000");
        else if (e->campo.startsWith(QLatin1String("VALOR"))) e->formato = QStringLiteral("#,0.00");
    linha.AfterPrint = [this](BandaRelatorio& b) { ppDetailBand10AfterPrint(b); };

    auto& titulos = det.adicionaSubRelatorio(QStringLiteral("srTitulos"));
    titulos.DataSet = &Q_ComprovanteTitulos;
    auto& colTitulos = titulos.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppHeaderTitulos"), 16);
    auto& linhaTitulo = titulos.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailTitulos"), 14);
    platform::print::AdicionaColunas(colTitulos, linhaTitulo, 330,
                                     {{"Título", "NUMERO_TITULO", 120}, {"Vencimento", "DATA_VENCIMENTO", 100}, {"Valor", "VALOR", 0}});
    linhaTitulo.elementos.back()->formato = QStringLiteral("#,0.00");

    // The note's totals; its height keeps every receipt the same size.
    auto& rodape = r.adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("ppGroupFooterBand4"), kAlturaRodapeComprovante);
    rotuloC(rodape, 0, 4, w, QString(110, u'.'), 8, false, QStringLiteral("lblPontilhado"));
    rotuloC(rodape, 0, 4, 60, QStringLiteral("Itens"), 8, true, QStringLiteral("lblItens"));
    deC(rodape, 60, 4, 60, Q_ComprovanteTotal, "ITENS", {}, 8, {}, QStringLiteral("lblQtdItens"));
    deC(rodape, 130, 4, 150, Q_ComprovanteTotal, "VOLUMES", QStringLiteral("Volumes: "), 8, QStringLiteral("#,0.000"),
        QStringLiteral("lblVolumes"));
    deC(rodape, 290, 4, 150, Q_ComprovanteTotal, "PESO", QStringLiteral("Peso: "), 8, QStringLiteral("#,0.000"), QStringLiteral("lblPeso"));
    deC(rodape, w - 200, 4, 200, Q_ComprovanteTotal, "TOTAL", QStringLiteral("Total: "), 9, QStringLiteral("#,0.00"),
        QStringLiteral("lblTotal"))
        .negrito = true;
    rodape.BeforePrint = [this](BandaRelatorio&) { ppGroupFooterBand4BeforePrint(); };

    // The batches sold, on a page of their own.
    auto& sumario = r.adicionaBanda(TipoBanda::Sumario, QStringLiteral("ppSummaryBand5"), 40);
    sumario.novaPaginaAntes = true;
    rotuloC(sumario, 0, 0, w, QStringLiteral("RASTREABILIDADE"), 12, true);
    sumario.BeforePrint = [this](BandaRelatorio& b) { ppSummaryBand5BeforePrint(b); };
    sumario.AfterPrint = [this](BandaRelatorio&) { ppSummaryBand5AfterPrint(); };
    auto& rastro = sumario.adicionaSubRelatorio(QStringLiteral("srRastreabilidade"));
    rastro.DataSet = &Q_ComprovanteRastreabilidade;
    auto& cabRastro = rastro.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderBand7"), 66);
    cabRastro.campoGrupo = QStringLiteral("CLIENTE");
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 100, {}, QStringLiteral("ppImage3"));
    logo.height = 40;
    cabRastro.adiciona(logo);
    campoC(cabRastro, 110, 0, w - 110, "EMPRESA", {}, 9);
    campoC(cabRastro, 110, 16, w - 110, "CLIENTE", {}, 8, QStringLiteral("Cliente: "));
    cabRastro.BeforePrint = [this](BandaRelatorio&) { ppGroupHeaderBand7BeforePrint(); };
    auto& linhaRastro = rastro.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand12"), 14);
    auto& colRastro = rastro.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppHeaderRastro"), 16);
    platform::print::AdicionaColunas(colRastro, linhaRastro, w,
                                     {{"Seq. abate", "SEQUENCIA_ABATE", 70},
                                      {"Data abate", "DATA_ABATE", 80},
                                      {"Produto", "PRODUTO", 170},
                                      {"Peso", "PESO_LOTE", 70},
                                      {"Preço", "VALOR_UNITARIO", 70},
                                      {"Pedido", "NUMERO_PEDIDO", 60},
                                      {"Documento", "DOCUMENTO", 80},
                                      {"Total", "VALOR_TOTAL", 80}});
    for (const auto& e : linhaRastro.elementos)
        if (e->campo == QLatin1String("PESO_LOTE")) e->formato = QStringLiteral("#,0.000");
        else if (e->campo.startsWith(QLatin1String("VALOR"))) e->formato = QStringLiteral("#,0.00");

    auto& reciboBanda = r.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand4"), 60);
    ElementoRelatorio recibo = ElementoRelatorio::Em(ElementoRelatorio::Memo, 0, 2, w);
    recibo.tamanhoFonte = 8;
    recibo.nome = QStringLiteral("ppMemoRecibo");
    recibo.OnPrint = [this](ElementoRelatorio& e) {
        e.texto = Q_ComprovanteTotal.Active() && !Q_ComprovanteTotal.IsEmpty()
                      ? Q_ComprovanteTotal.FieldByName(QStringLiteral("DADOS_RECIBO")).AsString() + QStringLiteral(" referente ao documento acima.")
                      : QString();
    };
    reciboBanda.adiciona(recibo);
    rotuloC(reciboBanda, 0, 34, 250, QStringLiteral("Data: ____/____/________"));
    rotuloC(reciboBanda, 260, 34, w - 260, QStringLiteral("Assinatura: ________________________________________"));
}

void RelatoriosNativo::ppTitleBand4BeforePrint() {
    BandaRelatorio& b = *ppComprovante.banda(QStringLiteral("ppTitleBand4"));
    b.elemento(QStringLiteral("lblPagina"))->texto = QStringLiteral("Página ") + Q_ComprovanteQuebra.FieldByName(QStringLiteral("QUEBRA")).AsString() +
                                                     QStringLiteral(" de ") +
                                                     Q_ComprovanteQuebra.FieldByName(QStringLiteral("QUEBRA_FINAL")).AsString();
    // The copy: the first receipt this panel prints is the first copy, every later one the second.
    b.elemento(QStringLiteral("lblVia"))->texto = viaImpressa_ ? QStringLiteral("2a. Via") : QStringLiteral("1a. Via");
    viaImpressa_ = true;
}

void RelatoriosNativo::ppDetailBand8BeforePrint() {
    Query& quebra = Q_ComprovanteQuebra;
    // 1.
    Q_Comprovante.Close();
    Q_Comprovante.ParamByName(QStringLiteral("id_nota_fiscal")).setAsInteger(quebra.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
    Q_Comprovante.ParamByName(QStringLiteral("inicio")).setAsInteger(quebra.FieldByName(QStringLiteral("INICIO_SELECAO")).AsInteger());
    Q_Comprovante.ParamByName(QStringLiteral("fim")).setAsInteger(quebra.FieldByName(QStringLiteral("FIM_SELECAO")).AsInteger());
    Q_Comprovante.Open();
    // 2.
    ppComprovante.banda(TipoBanda::RodapePagina)->visivel = true;
    if (!Q_Comprovante.IsEmpty() && !Q_Comprovante.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).IsNull())
        velmo::InsereClausulaIn(13, Q_Comprovante.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
    // 3.
    Q_ComprovanteTitulos.Close();
    Q_ComprovanteTitulos.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setAsInteger(quebra.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
    Q_ComprovanteTitulos.Open();
    // 4.
    const bool ultima = quebra.FieldByName(QStringLiteral("QUEBRA_FINAL")).AsInteger() == quebra.FieldByName(QStringLiteral("QUEBRA")).AsInteger();
    BandaRelatorio& rodape = *ppComprovante.banda(QStringLiteral("ppGroupFooterBand4"));
    rodape.elemento(QStringLiteral("lblPontilhado"))->visivel = !ultima;
    for (const char* n : {"lblItens", "lblQtdItens", "lblTotal", "lblVolumes", "lblPeso"})
        rodape.elemento(QString::fromLatin1(n))->visivel = ultima;
    // 6.
    rodape.altura = kAlturaRodapeComprovante;
}

void RelatoriosNativo::ppDetailBand10AfterPrint(BandaRelatorio& linha) {
    BandaRelatorio& rodape = *ppComprovante.banda(QStringLiteral("ppGroupFooterBand4"));
    rodape.altura = std::max(0.0, rodape.altura - linha.altura);
}

void RelatoriosNativo::ppGroupFooterBand4BeforePrint() {
    Q_ComprovanteTotal.Close();
    Q_ComprovanteTotal.ParamByName(QStringLiteral("id_nota_fiscal"))
        .setAsInteger(Q_ComprovanteQuebra.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
    Q_ComprovanteTotal.Open();
}

void RelatoriosNativo::ppSummaryBand5BeforePrint(BandaRelatorio& sumario) {
    reabreC(Q_ComprovanteRastreabilidade);
    sumario.visivel = !Q_ComprovanteRastreabilidade.IsEmpty();
}

void RelatoriosNativo::ppSummaryBand5AfterPrint() {
    DataSet* parametros = parametrosVendas_();
    const bool recibo = parametros && parametros->Active() && !parametros->IsEmpty() &&
                        parametros->FieldByName(QStringLiteral("IMPRIME_RECIBO_PGTO_ENTREGA")).AsInteger() == 1;
    ppComprovante.banda(TipoBanda::RodapePagina)->visivel = Q_ComprovanteRastreabilidade.IsEmpty() && recibo;
}

void RelatoriosNativo::ppGroupHeaderBand7BeforePrint() {
    auto* sub = ppComprovante.subRelatorio(QStringLiteral("srRastreabilidade"));
    if (!sub || logoRastreabilidade_) return;
    for (const auto& b : sub->Bandas())
        if (ElementoRelatorio* logo = b->elemento(QStringLiteral("ppImage3")); logo && logo->visivel) {
            logoRastreabilidade_ = true;
            try {
                logo->imagem = velmo::RetornaLogotipo();
            } catch (...) {
            }
        }
}

int geraDocSemValidadeFiscal(long long id_nota_fiscal) {
    Sql q(GeraDocumentoSemValidadeFiscal_SQL, {{"id_nota_fiscal", id_nota_fiscal}});
    return int(q.Open().FieldByName(QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL")).AsInteger());
}

int TF_eDoc_Nativo::geraDocumentoSemValidadeFiscal(long long id_nota_fiscal) { return geraDocSemValidadeFiscal(id_nota_fiscal); }

void RelatoriosNativo::imprimeComprovante(int linhas, bool Visualiza) {
    Q_ComprovanteQuebra.Close();
    Q_ComprovanteQuebra.ParamByName(QStringLiteral("linhas")).setAsInteger(linhas);
    Q_ComprovanteQuebra.Open();
    if (Q_ComprovanteQuebra.IsEmpty()) return;
    emite(ppComprovante, Visualiza);
}

void TF_eDoc_Nativo::imprimeComprovante(int linhas, bool Visualiza) { relatorios().imprimeComprovante(linhas, Visualiza); }

void TF_eDoc_Nativo::btnComprovanteClick(QObject*) { relatorios().btnComprovanteClick(); }

void RelatoriosNativo::btnComprovanteClick() {
    try {
        // 1.
        Query* selecao = selecionarNFe_();
        if (!selecao || selecao->IsEmpty())
            Recusa(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"));
        // 2.
        QStringList bloqueadas;
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString s = selecao->FieldByName(QStringLiteral("SITUACAO")).AsString();
            if (s != QLatin1String("A") && s != QLatin1String("C") && selecao->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1 &&
                geraDocSemValidadeFiscal(selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger()) == 0)
                bloqueadas << selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        }
        // 3. Nothing is printed then, so the warning does not say the others were.
        if (!bloqueadas.isEmpty()) {
            MessageDlg(QStringLiteral("Os Documentos ") + bloqueadas.join(QStringLiteral(", ")) +
                           QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
        // 4.
        velmo::LimpaClausulaIn(13);
        Form* f = ScreenRegistry::Create(QStringLiteral("TF_eDoc_Impressao_Comprovantes"), &painel_);
        auto* dialogo = qobject_cast<TF_eDoc_Impressao_Comprovantes*>(f);
        if (!dialogo) return ScreenRegistry::NotAvailable();
        rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
        if (dialogo->ShowModal() != mrOk) return;
        const bool visualiza = dialogo->vVisualiza;
        if (dialogo->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, visualiza);
        if (dialogo->cbxRelacaoCanhotos->Checked()) imprimeRelacaoCanhotos(visualiza);
    } catch (const rtl::EAbort&) {
        // 5. A refusal ends the action quietly; a failure (a print that did not start) is told.
    }
}

// ---- freight letter -------------------------------------------------------------------------

void RelatoriosNativo::montaCartaFrete() {
    Relatorio& r = ppCartaFrete;
    r.setObjectName(QStringLiteral("ppCartaFrete"));
    r.DataSet = &Q_CartaFrete;
    r.Titulo = QStringLiteral("Carta Frete");
    r.BeforePrint = [this](Relatorio&) { logoCarta_ = false; };
    const double w = r.LarguraBanda();
    const QString dinheiro = QStringLiteral("#,0.00");
    emitenteCarta_.clear();

    auto& cab = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderCarta"), 24);
    cab.campoGrupo = QStringLiteral("SEQUENCIAL_CARTA_FRETE");
    cab.novaPaginaAntes = true;
    rotuloC(cab, 0, 0, 260, QStringLiteral("CARTA FRETE"), 12, true, QStringLiteral("pplblcontrato"));
    rotuloC(cab, 260, 0, w - 480, {}, 12, true, QStringLiteral("ppLabel278"));
    campoRotuladoC(cab, w - 220, 0, 220, "NUMERO_CARTA_FRETE", QStringLiteral("Nº ")).negrito = true;
    cab.BeforePrint = [this](BandaRelatorio&) { ppCartaFreteBeforePrint(); };

    // The letter three times on the page.
    constexpr double kAlturaVia = 330;
    auto& det = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand7"), 3 * kAlturaVia);
    det.BeforePrint = [this](BandaRelatorio&) { ppDetailBand7BeforePrint(); };
    for (int via = 0; via < 3; ++via) {
        const QString n = via == 0 ? QString() : QString::number(via);
        const double y0 = via * kAlturaVia;
        const auto doEmitente = [this](ElementoRelatorio& e) -> ElementoRelatorio& {
            emitenteCarta_.push_back(e.nome);
            return e;
        };
        ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, y0, 70, {}, QStringLiteral("ppLogoEmpresa") + n);
        logo.height = 44;
        det.adiciona(logo);
        emitenteCarta_.push_back(logo.nome);
        // The label's width, then the field.
        const auto emitente = [&](double x, double y, double largura, const char* campo, const QString& rotulo, const QString& nome,
                                  double larguraRotulo = 40) {
            if (rotulo.isEmpty()) larguraRotulo = 0;
            else doEmitente(rotuloC(det, x, y0 + y, larguraRotulo, rotulo, 7, false, QStringLiteral("ppLabel") + nome + QString::number(via + 1)));
            ElementoRelatorio& e = campoRotuladoC(det, x + larguraRotulo, y0 + y, largura, campo);
            e.nome = QStringLiteral("ppDB") + nome + QString::number(via + 1);
            doEmitente(e);
        };
        emitente(76, 0, 300, "EMITENTE_NOME", {}, QStringLiteral("EmitenteNome"));
        emitente(76, 12, 120, "EMITENTE_CNPJ", QStringLiteral("CNPJ:"), QStringLiteral("EmitenteCnpj"));
        emitente(240, 12, 110, "EMITENTE_IE", QStringLiteral("Inscr. Estadual:"), QStringLiteral("EmitenteIE"), 72);
        emitente(76, 24, 260, "EMITENTE_ENDERECO", QStringLiteral("Endereço:"), QStringLiteral("EmitenteEndereco"), 48);
        emitente(76, 36, 260, "EMITENTE_CEP_CIDADE", QStringLiteral("CEP:"), QStringLiteral("EmitenteCep"));
        ElementoRelatorio memo = ElementoRelatorio::Em(ElementoRelatorio::Memo, w - 300, y0, 300, {}, QStringLiteral("ppMemo") + QString::number(via + 1));
        memo.tamanhoFonte = 7;
        memo.negrito = true;
        det.adiciona(memo);
        // Across the copy, 60 points, centred.
        ElementoRelatorio semValor = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, y0 + 120, w, QStringLiteral("Sem Valor"),
                                                           QStringLiteral("pplblSemValor") + QString::number(via + 1));
        semValor.tamanhoFonte = 60;
        semValor.height = 90;
        semValor.alinhamento = Qt::AlignHCenter;
        semValor.negrito = true;
        semValor.cor = Qt::red;
        semValor.visivel = false;
        det.adiciona(semValor);

        double y = y0 + 52;
        campoRotuladoC(det, 0, y, 150, "NUMERO_DOCUMENTO", QStringLiteral("CT-e: "));
        campoRotuladoC(det, 150, y, 70, "SERIE", QStringLiteral("Série: "));
        campoRotuladoC(det, 220, y, 150, "DATA_EMISSAO", QStringLiteral("Emissão: "));
        campoRotuladoC(det, 370, y, w - 370, "REGISTRO_CIOT", QStringLiteral("CIOT: "));
        y += 12;
        campoRotuladoC(det, 0, y, w, "CHAVE_ACESSO", QStringLiteral("Chave: "));
        y += 12;
        campoRotuladoC(det, 0, y, w / 2, "TOMADOR_NOME", QStringLiteral("Tomador: "));
        campoRotuladoC(det, w / 2, y, w / 4, "TOMADOR_CNPJ", QStringLiteral("CNPJ: "));
        campoRotuladoC(det, 3 * w / 4, y, w / 4, "TOMADOR_IE", QStringLiteral("IE: "));
        y += 12;
        campoRotuladoC(det, 0, y, w / 2, "TOMADOR_ENDERECO");
        campoRotuladoC(det, w / 2, y, w / 2, "TOMADOR_CIDADE");
        y += 12;
        campoRotuladoC(det, 0, y, w / 2, "SUBCONTRATADO_NOME", QStringLiteral("Contratado: "));
        campoRotuladoC(det, w / 2, y, w / 4, "SUBCONTRATADO_CPF_CNPJ", QStringLiteral("CPF/CNPJ: "));
        campoRotuladoC(det, 3 * w / 4, y, w / 4, "SUBCONTRATADO_RG_IE", QStringLiteral("RG/IE: "));
        y += 12;
        campoRotuladoC(det, 0, y, w / 2, "SUBCONTRATADO_ENDERECO");
        campoRotuladoC(det, w / 2, y, w / 4, "SUBCONTRATADO_CIDADE");
        campoRotuladoC(det, 3 * w / 4, y, w / 4, "SUBCONTRATADO_TELEFONE", QStringLiteral("Fone: "));
        y += 14;
        doEmitente(rotuloC(det, 0, y, 80, QStringLiteral("MOTORISTA"), 7, true, QStringLiteral("ppLabel218") + n));
        campoRotuladoC(det, 80, y, w / 2 - 80, "MOTORISTA_NOME");
        campoRotuladoC(det, w / 2, y, w / 4, "MOTORISTA_CPF", QStringLiteral("CPF: "));
        campoRotuladoC(det, 3 * w / 4, y, w / 4, "MOTORISTA_CNH", QStringLiteral("CNH: "));
        y += 12;
        for (int v = 1; v <= 4; ++v) {
            const QByteArray placa = "VEICULO" + QByteArray::number(v) + "_PLACA";
            const QByteArray uf = "VEICULO" + QByteArray::number(v) + "_UF";
            const double x = (v - 1) * w / 4;
            campoRotuladoC(det, x, y, w / 8, placa.constData());
            campoRotuladoC(det, x + w / 8, y, w / 8, uf.constData());
        }
        y += 12;
        campoRotuladoC(det, 0, y, w / 2, "EXPEDIDOR", QStringLiteral("Origem: "));
        campoRotuladoC(det, w / 2, y, w / 2, "RECEBEDOR", QStringLiteral("Destino: "));
        y += 12;
        campoRotuladoC(det, 0, y, w / 2, "PRODUTO_PREDOMINANTE", QStringLiteral("Produto: "));
        campoRotuladoC(det, w / 2, y, w / 4, "QUANTIDADE_CARGA", QStringLiteral("Quantidade: "));
        campoRotuladoC(det, 3 * w / 4, y, w / 4, "VALOR_CARGA", QStringLiteral("Valor: "), dinheiro);
        y += 12;
        campoRotuladoC(det, 0, y, w, "NOTA_FISCAL", QStringLiteral("Notas fiscais: "));
        y += 14;
        doEmitente(rotuloC(det, 0, y, 200, QStringLiteral("ADIANTAMENTO DE FRETE"), 7, true, QStringLiteral("ppLabel153") + n));
        y += 12;
        const std::pair<const char*, const char*> valores[] = {
            {"Valor do frete", "TOTAL_SUBCONTRATACAO"}, {"Seguro", "VALOR_SEGURO"},       {"Pedágio", "VALOR_PEDAGIO"},
            {"INSS", "VALOR_INSS"},                     {"SEST/SENAT", "VALOR_SISTSENAT"}, {"IRRF", "VALOR_IRRF"},
            {"Adiantamento", "SUBCONTRATADO_ADIANTAMENTO"}, {"Outros descontos", "OUTROS_DESCONTOS"}};
        int i = 0;
        for (const auto& [titulo, campo] : valores) {
            const double x = (i % 2) * w / 2, yy = y + (i / 2) * 12;
            rotuloC(det, x, yy, 120, QString::fromUtf8(titulo));
            campoRotuladoC(det, x + 120, yy, 100, campo, {}, dinheiro).alinhamento = Qt::AlignRight;
            ++i;
        }
        y += 50;
        rotuloC(det, 0, y, 120, QStringLiteral("Saldo a receber"), 8, true);
        ElementoRelatorio& saldo = campoRotuladoC(det, 120, y, 100, "SALDO_RECEBER", {}, dinheiro);
        saldo.alinhamento = Qt::AlignRight;
        saldo.negrito = true;
        y += 22;
        rotuloC(det, 0, y, w / 2, QStringLiteral("______________________________________"));
        rotuloC(det, w / 2, y, w / 2, QStringLiteral("______________________________________"));
        y += 12;
        campoRotuladoC(det, 0, y, w / 2, "FUNCINARIO", QStringLiteral("Emitido por: "));
        campoRotuladoC(det, w / 2, y, w / 2, "SUBCONTRATADO_NOME", QStringLiteral("Contratado: "));
    }
    emitenteCarta_.push_back(QStringLiteral("ppLabel278"));
}

ElementoRelatorio* RelatoriosNativo::elementoCarta(const QString& nome) {
    for (const auto& b : ppCartaFrete.Bandas())
        if (ElementoRelatorio* e = b->elemento(nome)) return e;
    return nullptr;
}

void RelatoriosNativo::ppCartaFreteBeforePrint() {
    DataSet& carta = *ppCartaFrete.DataSet;
    const QString ciot = carta.FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString().trimmed();
    const auto memo = [this](int n, const QStringList& linhas) { elementoCarta(QStringLiteral("ppMemo%1").arg(n))->texto = linhas.join(u'\n'); };
    // 1.
    for (int n = 1; n <= 3; ++n) memo(n, {});
    // Design-time visibility, for letters of issuers outside the header rule.
    for (const QString& nome : emitenteCarta_) elementoCarta(nome)->visivel = true;
    elementoCarta(QStringLiteral("pplblcontrato"))->visivel = true;
    for (int n = 1; n <= 3; ++n) elementoCarta(QStringLiteral("pplblSemValor%1").arg(n))->visivel = cartaSemValor;
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    if (!ciot.isEmpty()) {
        // 2.
        for (int n = 1; n <= 3; ++n)
            memo(n, {atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"), QStringLiteral("REGISTRO NO CIOT: ") + ciot});
        elementoCarta(QStringLiteral("pplblcontrato"))->texto = QStringLiteral("CONTRATO DE TRANSPORTES");
        elementoCarta(QStringLiteral("ppLabel278"))->texto = QStringLiteral("RODOVIÁRIO DE BENS");
    } else {
        // 3.
        memo(3, {atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"), QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")});
        elementoCarta(QStringLiteral("pplblcontrato"))->texto = QStringLiteral("CARTA FRETE");
        memo(1, {atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"), QStringLiteral("PLACA E DADOS DO MOTORISTA")});
        elementoCarta(QStringLiteral("ppLabel278"))->texto.clear();
        memo(2, {atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")});
    }
    // 4.
    if (verificarCabecalhoCartaFrete(carta.FieldByName(QStringLiteral("EMITENTE_EMPRESA")).AsInteger()))
        exibirDadosEmitenteCartaFrete(!ciot.isEmpty());
}

void RelatoriosNativo::ppDetailBand7BeforePrint() {
    ElementoRelatorio* primeiro = elementoCarta(QStringLiteral("ppLogoEmpresa"));
    if (!primeiro || !primeiro->visivel || logoCarta_) return;
    logoCarta_ = true;
    QImage logo;
    try {
        logo = velmo::RetornaLogotipo();
    } catch (const std::exception&) {
        // Without a logo the copies print without one.
    }
    for (const char* nome : {"ppLogoEmpresa", "ppLogoEmpresa1", "ppLogoEmpresa2"})
        if (ElementoRelatorio* e = elementoCarta(QString::fromLatin1(nome))) e->imagem = logo;
}

void RelatoriosNativo::exibirDadosEmitenteCartaFrete(bool exibir) {
    for (const QString& nome : emitenteCarta_) elementoCarta(nome)->visivel = exibir;
    elementoCarta(QStringLiteral("pplblcontrato"))->visivel = false;
}

// ---- stub list --------------------------------------------------------------------------------

void RelatoriosNativo::montaCanhotos() {
    Relatorio& r = ppCanhotos;
    r.setObjectName(QStringLiteral("ppCanhotos"));
    r.DataSet = &Q_Canhotos;
    r.Titulo = QStringLiteral("Relação de Canhotos");
    const double w = r.LarguraBanda();
    r.BeforePrint = [this](Relatorio&) { ppRelatorioBeforePrint(); };
    auto& cab = r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand3"), 40);
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 80, {}, QStringLiteral("ppImage3"));
    logo.height = 18;
    cab.adiciona(logo);
    rotuloC(cab, 90, 0, w - 240, QStringLiteral("RELAÇÃO DE CANHOTOS"), 12, true);
    ElementoRelatorio data = ElementoRelatorio::Em(ElementoRelatorio::DataHora, w - 150, 0, 150);
    data.alinhamento = Qt::AlignRight;
    data.tamanhoFonte = 8;
    cab.adiciona(data);
    campoC(cab, 0, 20, w / 2, "EMPRESA", {}, 9);
    campoC(cab, w / 2, 20, w / 2, "USUARIO", {}, 8, QStringLiteral("Usuário: "));
    auto& grupo = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderBand3"), 18);
    grupo.campoGrupo = QStringLiteral("ROMANEIO");
    campoC(grupo, 0, 2, 200, "ROMANEIO", {}, 9, QStringLiteral("Romaneio: ")).negrito = true;
    campoC(grupo, 210, 2, 200, "PLACA", {}, 8, QStringLiteral("Placa: "));
    auto& det = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand3"), 60);
    campoC(det, 0, 0, 90, "NUMERO_TEXTO", {}, 9).negrito = true;
    campoC(det, 95, 0, 80, "SERIE_TEXTO");
    campoC(det, 180, 0, 80, "DATA_EMISSAO");
    campoC(det, 265, 0, w - 365, "NOME_CLIENTE");
    campoC(det, w - 100, 0, 100, "VALOR_TOTAL", QStringLiteral("#,0.00"));
    campoC(det, 0, 14, 150, "CNPJ_CLIENTE");
    campoC(det, 160, 14, 40, "ESTADO");
    campoC(det, 210, 14, 150, "NUMERO_PEDIDO", {}, 8, QStringLiteral("Pedido: "));
    campoC(det, 370, 14, 180, "REPRESENTANTE");
    campoC(det, 560, 14, w - 560, "ESPECIE_COBRANCA");
    ElementoRelatorio barras = ElementoRelatorio::Em(ElementoRelatorio::CodigoBarras, 0, 30, 330);
    barras.height = 26;
    barras.campo = QStringLiteral("CODIGO_BARRAS");
    barras.simbologia = platform::print::Simbologia::Code128;
    det.adiciona(barras);
    campoC(det, 340, 36, w - 340, "CODIGO_BARRAS", {}, 7);
    platform::print::AdicionaRodapeNumeroPagina(r);
}

void RelatoriosNativo::ppRelatorioBeforePrint() {
    // The logo is read once for the panel; one that cannot be read leaves the place empty.
    ElementoRelatorio* logo = ppCanhotos.banda(QStringLiteral("ppHeaderBand3"))->elemento(QStringLiteral("ppImage3"));
    if (!logo || !logo->visivel || logoCanhotos_) return;
    logoCanhotos_ = true;
    try {
        logo->imagem = velmo::RetornaLogotipo();
    } catch (...) {
    }
}

void RelatoriosNativo::Q_CanhotosAfterOpen(DataSet& ds) { ds.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00"); }

void RelatoriosNativo::imprimeRelacaoCanhotos(bool visualiza) {
    velmo::LimpaClausulaIn(13);
    QList<long long> notas;
    // The notes of the panel's last selection.
    Query* selecao = notasSelecionadas_();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) notas << selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    velmo::InsereClausulaInNumeros(13, notas);
    reabreC(Q_Canhotos);
    if (Q_Canhotos.IsEmpty()) return;
    emite(ppCanhotos, visualiza);
}

void TF_eDoc_Nativo::imprimeRelacaoCanhotos(bool visualiza) { relatorios().imprimeRelacaoCanhotos(visualiza); }

RelatoriosNativo& TF_eDoc_Nativo::relatorios() {
    if (!relatorios_) relatorios_ = new RelatoriosNativo(*this);
    return *relatorios_;
}

void RegistraComprovantesNativo() {
    RegistraImpressaoComprovantes();
    const auto comprovantes = [](TF_eDoc_Nativo& p) { p.btnComprovanteClick(p.btnComprovante); };
    Ganchos().Comprovantes = comprovantes;
    Ganchos().ComprovantePy = comprovantes;
    GanchosImpressao().ConferenciaCTe = [](TF_eDoc_Nativo& p, bool manual) { p.previewDacteConferencia(manual); };
}

}  // namespace edoc
