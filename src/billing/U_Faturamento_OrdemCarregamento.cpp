#include "billing/U_Faturamento_OrdemCarregamento.h"

#include "billing/U_Faturamento_SQL.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/ScopeExit.h"

namespace billing {

using platform::db::Query;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

namespace {

ElementoRelatorio elemento(ElementoRelatorio::Tipo tipo, const QString& nome, double left, double top, double width,
                           const QString& texto, const QString& campo = {}, double fonte = 9) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, top, width, texto, nome);
    e.height = 15;
    e.campo = campo;
    e.tamanhoFonte = fonte;
    return e;
}

// A field with its caption before the value.
void campo(BandaRelatorio& b, double left, double top, double width, const char* rotulo, const char* nome) {
    b.adiciona(elemento(ElementoRelatorio::Campo, QString::fromLatin1(nome), left, top, width, QString::fromUtf8(rotulo),
                        QString::fromLatin1(nome)));
}

void rotulo(BandaRelatorio& b, double left, double top, double width, const char* texto, double fonte = 9) {
    b.adiciona(elemento(ElementoRelatorio::Rotulo, {}, left, top, width, QString::fromUtf8(texto), {}, fonte));
}

void linha(BandaRelatorio& b, double left, double top, double width) {
    b.adiciona(elemento(ElementoRelatorio::Linha, {}, left, top, width, {}));
}

}  // namespace

OrdemCarregamento::OrdemCarregamento(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("OrdemCarregamento"));
    Q_Ordem_Carregamento = new Query(this, QStringLiteral("Data_Base"));
    Q_Ordem_Carregamento->setObjectName(QStringLiteral("Q_Ordem_Carregamento"));
    Q_Ordem_Carregamento->SetSql(QString::fromUtf8(Q_Ordem_Carregamento_SQL));

    auto* r = new platform::print::Relatorio(this);
    r->setObjectName(QStringLiteral("RP_Ordem_Carregamento"));
    RP_Ordem_Carregamento = r;
    r->TamanhoPapel = QPageSize(QPageSize::A4);
    r->Orientacao = QPageLayout::Portrait;
    r->Titulo = QStringLiteral("Ordem de Entrega");
    r->DataSet = Q_Ordem_Carregamento;
    r->BeforePrint = [this](platform::print::Relatorio&) { RP_Ordem_CarregamentoBeforePrint(); };

    BandaRelatorio& cab = r->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 118);
    ElementoRelatorio logo = elemento(ElementoRelatorio::Imagem, QStringLiteral("ppImage1"), 0, 0, 120, {});
    logo.height = 50;
    ppImage1 = &cab.adiciona(logo);
    ElementoRelatorio titulo = elemento(ElementoRelatorio::Rotulo, QStringLiteral("ppLabel1"), 200, 0, 300, QStringLiteral("Ordem de Entrega"), {}, 14);
    titulo.height = 24;
    titulo.negrito = true;
    cab.adiciona(titulo);
    campo(cab, 540, 0, 178, "Nº ", "SEQUENCIAL_ROMANEIO");
    campo(cab, 540, 18, 178, "Data ", "DATA_SAIDA");
    campo(cab, 130, 30, 400, "", "NOME_EMPRESA");
    campo(cab, 130, 48, 200, "CNPJ: ", "CNPJ_EMPRESA");
    campo(cab, 340, 48, 190, "Insc.Est.: ", "IE_EMPRESA");
    campo(cab, 540, 48, 178, "Fone: ", "FONE_EMPRESA");
    campo(cab, 540, 66, 178, "Fax: ", "FAX_EMPRESA");
    campo(cab, 0, 66, 530, "End.: ", "ENDERECO_EMPRESA");
    campo(cab, 0, 84, 150, "Cep: ", "CEP_EMPRESA");
    campo(cab, 160, 84, 300, "Cidade: ", "CIDADE_EMPRESA");
    campo(cab, 540, 84, 178, "UF: ", "UF_EMPRESA");
    linha(cab, 0, 106, 718);

    BandaRelatorio& grupo = r->adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderBand1"), 150);
    grupo.campoGrupo = QStringLiteral("SEQUENCIAL_ROMANEIO");
    grupo.novaPaginaAntes = true;
    campo(grupo, 0, 0, 530, "Cliente: ", "NOME_CLIENTE");
    campo(grupo, 540, 0, 178, "Fone: ", "FONE_CLIENTE");
    campo(grupo, 0, 18, 400, "Endereço: ", "ENDERECO_ENTREGA");
    campo(grupo, 410, 18, 110, "Cep: ", "CEP_ENTREGA");
    campo(grupo, 530, 18, 150, "", "CIDADE_ENTREGA");
    campo(grupo, 690, 18, 28, "", "UF_ENTREGA");
    campo(grupo, 0, 36, 260, "CNPJ: ", "CNPJ_CLIENTE");
    campo(grupo, 270, 36, 260, "Insc.Est.: ", "IE_CLIENTE");
    campo(grupo, 0, 54, 300, "Transportador: ", "NOME_TRANSPORTADORA");
    campo(grupo, 310, 54, 230, "", "ENDERECO_TRANSPORTADORA");
    campo(grupo, 550, 54, 138, "", "CIDADE_TRANSPORTADORA");
    campo(grupo, 690, 54, 28, "", "UF_TRANSPORTADORA");
    campo(grupo, 0, 72, 300, "Motorista: ", "NOME_MOTORISTA");
    campo(grupo, 310, 72, 200, "CPF: ", "CPF_MOTORISTA");
    campo(grupo, 540, 72, 178, "Placa: ", "PLACA_VEICULO");
    campo(grupo, 0, 90, 718, "Itinerário: ", "ITINERARIO");
    linha(grupo, 0, 110, 718);
    rotulo(grupo, 0, 120, 70, "Nota");
    rotulo(grupo, 80, 120, 330, "Produto");
    rotulo(grupo, 420, 120, 90, "Unidade");
    rotulo(grupo, 520, 120, 90, "Quantidade");
    rotulo(grupo, 620, 120, 98, "Volumes");
    linha(grupo, 0, 138, 718);

    BandaRelatorio& det = r->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 17);
    det.adiciona(elemento(ElementoRelatorio::Campo, QStringLiteral("NOTA_SAIDA"), 0, 0, 70, {}, QStringLiteral("NOTA_SAIDA")));
    det.adiciona(elemento(ElementoRelatorio::Campo, QStringLiteral("PRODUTO"), 80, 0, 330, {}, QStringLiteral("PRODUTO")));
    det.adiciona(elemento(ElementoRelatorio::Campo, QStringLiteral("UNIDADE"), 420, 0, 90, {}, QStringLiteral("UNIDADE")));
    ElementoRelatorio quantidade = elemento(ElementoRelatorio::Campo, QStringLiteral("QUANTIDADE"), 520, 0, 90, {}, QStringLiteral("QUANTIDADE"));
    quantidade.formato = QStringLiteral("###,##0.000");
    quantidade.alinhamento = Qt::AlignRight;
    det.adiciona(quantidade);
    det.adiciona(elemento(ElementoRelatorio::Campo, QStringLiteral("VOLUMES"), 620, 0, 98, {}, QStringLiteral("VOLUMES")));

    BandaRelatorio& rodape = r->adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("ppGroupFooterBand1"), 170);
    rotulo(rodape, 0, 20, 718,
           "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições de uso.");
    linha(rodape, 0, 80, 300);
    rotulo(rodape, 0, 84, 300, "Responsável pela Entrega");
    campo(rodape, 360, 84, 358, "", "DATA_EXTENSO");
    campo(rodape, 0, 110, 530, "", "NOME_EMPRESA");
    campo(rodape, 540, 110, 178, "CNPJ: ", "CNPJ_EMPRESA");
    campo(rodape, 0, 128, 530, "", "NOME_CLIENTE");
    campo(rodape, 540, 128, 178, "CNPJ: ", "CNPJ_CLIENTE");
}

void OrdemCarregamento::Visualiza() {
    Q_Ordem_Carregamento->Close();
    rtl::ScopeExit fecha{[this] { Q_Ordem_Carregamento->Close(); }};
    Q_Ordem_Carregamento->Open();
    ppImage1Tag = 0;
    velmo::VisualizaRelatorio(*RP_Ordem_Carregamento);
}

void OrdemCarregamento::RP_Ordem_CarregamentoBeforePrint() {
    // The logo is read once per run of the report, whatever the pages are generated for.
    if (!ppImage1 || !ppImage1->visivel || ppImage1Tag != 0) return;
    try {
        ppImage1->imagem = velmo::RetornaLogotipo();
        ppImage1Tag = 1;
    } catch (...) {
    }
}

}  // namespace billing
