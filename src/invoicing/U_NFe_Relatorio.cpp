#include "invoicing/U_NFe_Relatorio.h"

#include "invoicing/U_NFe_SQL.h"

namespace invoicing::nfe {

using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::SubRelatorio;
using platform::print::TipoBanda;

namespace {

ElementoRelatorio Campo(double left, double top, double width, const QString& texto, const QString& campo,
                        const QString& formato = {}) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Campo, left, top, width, texto);
    e.campo = campo;
    e.formato = formato;
    e.fonte = QStringLiteral("Arial");
    e.tamanhoFonte = 8;
    return e;
}

ElementoRelatorio Rotulo(double left, double top, double width, const QString& texto, bool negrito = false) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, left, top, width, texto);
    e.fonte = QStringLiteral("Arial");
    e.tamanhoFonte = 7;
    e.negrito = negrito;
    return e;
}

void Reabre(platform::db::Query& q, platform::db::Query& notas) {
    q.Close();
    q.ParamByName(QStringLiteral("NOTA")).setAsInteger(notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
    q.Open();
}

}  // namespace

DadosConferencia::DadosConferencia() {
    notas.SetSql(QString::fromUtf8(Q_Relatorio_SQL));
    itens.SetSql(QString::fromUtf8(Q_RelatorioItens_SQL));
    fatura.SetSql(QString::fromUtf8(Q_RelatorioFatura_SQL));
}

void MontaRelatorioConferencia(platform::print::Relatorio& r, DadosConferencia& d, const QImage& logotipo) {
    r.TamanhoPapel = QPageSize(QPageSize::A4);
    r.MargemMm = 6.35;
    r.DataSet = &d.notas;
    r.Titulo = QStringLiteral("NF-e conferência");
    r.BeforePrint = [&d](platform::print::Relatorio&) {
        d.notas.Close();
        d.notas.Open();
    };

    BandaRelatorio& cab = r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), 60);
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 90);
    logo.nome = QStringLiteral("ppImage2");
    logo.height = 50;
    logo.imagem = logotipo;
    logo.visivel = !logotipo.isNull();
    cab.adiciona(logo);
    cab.adiciona(Campo(100, 0, 300, {}, QStringLiteral("RAZAO_SOCIAL_EMITENTE")));
    cab.adiciona(Campo(100, 14, 300, QStringLiteral("CNPJ: "), QStringLiteral("CNPJ_EMITENTE")));
    cab.adiciona(Campo(420, 0, 140, QStringLiteral("No. "), QStringLiteral("NUMERO_DOCUMENTO")));
    cab.adiciona(Campo(420, 14, 140, QStringLiteral("Série: "), QStringLiteral("SERIE")));
    cab.adiciona(Rotulo(420, 28, 70, QStringLiteral("Saída: 1")));
    cab.adiciona(Rotulo(420, 40, 70, QStringLiteral("Entrada: 2")));
    cab.adiciona(Campo(500, 34, 40, {}, QStringLiteral("TIPO_NOTA")));

    BandaRelatorio& grupo = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderBand2"), 70);
    grupo.campoGrupo = QStringLiteral("ID_NOTA_FISCAL");
    grupo.novaPaginaAntes = true;
    grupo.BeforePrint = [&d](BandaRelatorio&) { Reabre(d.fatura, d.notas); };
    grupo.adiciona(Rotulo(0, 0, 200, QStringLiteral("Destinatário/Remetente"), true));
    grupo.adiciona(Campo(0, 12, 330, QStringLiteral("NOME/RAZÂO SOCIAL: "), QStringLiteral("NOME_DESTINATARIO")));
    grupo.adiciona(Campo(340, 12, 80, QStringLiteral("UF: "), QStringLiteral("UF_DESTINATARIO")));
    grupo.adiciona(Campo(0, 26, 200, QStringLiteral("DATA DA EMISSÂO: "), QStringLiteral("DATA_EMISSAO_NOTA"),
                         QStringLiteral("dd/mm/yyyy")));
    grupo.adiciona(Campo(220, 26, 200, QStringLiteral("HORA DE SAÍDA: "), QStringLiteral("HORA_SAIDA")));
    grupo.adiciona(Campo(0, 40, 300, QStringLiteral("VALOR TOTAL DA NOTA: "), QStringLiteral("VALOR_TOTAL_NOTA"),
                         QStringLiteral("#,##0.00")));
    grupo.adiciona(Rotulo(0, 56, 200, QStringLiteral("Fatura"), true));
    SubRelatorio& fat = grupo.adicionaSubRelatorio(QStringLiteral("Fatura"));
    fat.DataSet = &d.fatura;
    BandaRelatorio& dup = fat.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Dup"), 12);
    dup.adiciona(Campo(0, 0, 120, {}, QStringLiteral("NUMERO_TITULO")));
    dup.adiciona(Campo(130, 0, 150, QStringLiteral("Data Vencimento: "), QStringLiteral("DATA_VENCIMENTO"),
                       QStringLiteral("dd/mm/yyyy")));
    dup.adiciona(Campo(290, 0, 150, QStringLiteral("Valor: "), QStringLiteral("VALOR"), QStringLiteral("#,##0.00")));

    BandaRelatorio& detalhe = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand2"), 0);
    detalhe.BeforePrint = [&d](BandaRelatorio&) { Reabre(d.itens, d.notas); };
    SubRelatorio& prod = detalhe.adicionaSubRelatorio(QStringLiteral("Dados do Produto/Serviço"));
    prod.DataSet = &d.itens;
    BandaRelatorio& colunas = prod.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("Colunas"), 12);
    colunas.adiciona(Rotulo(0, 0, 50, QStringLiteral("Cod. Prod."), true));
    colunas.adiciona(Rotulo(55, 0, 150, QStringLiteral("Descriçao do Produto/Serviço"), true));
    colunas.adiciona(Rotulo(210, 0, 50, QStringLiteral("NCM/SH"), true));
    colunas.adiciona(Rotulo(265, 0, 30, QStringLiteral("CST"), true));
    colunas.adiciona(Rotulo(300, 0, 30, QStringLiteral("CFOP"), true));
    colunas.adiciona(Rotulo(335, 0, 30, QStringLiteral("Unid."), true));
    colunas.adiciona(Rotulo(370, 0, 50, QStringLiteral("Qtd."), true));
    colunas.adiciona(Rotulo(425, 0, 60, QStringLiteral("Vlr. Unit."), true));
    colunas.adiciona(Rotulo(490, 0, 60, QStringLiteral("Vlr. Total"), true));
    BandaRelatorio& item = prod.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Item"), 12);
    item.adiciona(Campo(0, 0, 50, {}, QStringLiteral("CODIGO_PRODUTO")));
    ElementoRelatorio descricao = Campo(55, 0, 150, {}, QStringLiteral("DESCRICAO"));
    descricao.tipo = ElementoRelatorio::Memo;
    item.adiciona(descricao);
    item.adiciona(Campo(210, 0, 50, {}, QStringLiteral("NCM")));
    item.adiciona(Campo(265, 0, 30, {}, QStringLiteral("CST")));
    item.adiciona(Campo(300, 0, 30, {}, QStringLiteral("CFOP")));
    item.adiciona(Campo(335, 0, 30, {}, QStringLiteral("UNIDADE")));
    item.adiciona(Campo(370, 0, 50, {}, QStringLiteral("QUANTIDADE"), QStringLiteral("#,##0.000")));
    item.adiciona(Campo(425, 0, 60, {}, QStringLiteral("VALOR_UNITARIO_NUMERICO"), QStringLiteral("#,####0.0000")));
    item.adiciona(Campo(490, 0, 60, {}, QStringLiteral("VALOR_TOTAL"), QStringLiteral("#,##0.00")));

    BandaRelatorio& rodape = r.adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("DadosAdicionais"), 40);
    rodape.adiciona(Rotulo(0, 0, 200, QStringLiteral("Dados Adicionais"), true));
    rodape.adiciona(Rotulo(0, 12, 360, QStringLiteral("INFORMAÇÔES COMPLEMENTARES")));
    rodape.adiciona(Rotulo(370, 12, 180, QStringLiteral("RESERVADO AO FISCO")));
    ElementoRelatorio infCpl = Campo(0, 24, 360, {}, QStringLiteral("INFORMACOES_COMPLEMENTARES"));
    infCpl.tipo = ElementoRelatorio::Memo;
    rodape.adiciona(infCpl);
    ElementoRelatorio fisco = Campo(370, 24, 180, {}, QStringLiteral("INFORMACOES_FISCO"));
    fisco.tipo = ElementoRelatorio::Memo;
    rodape.adiciona(fisco);
}

}  // namespace invoicing::nfe
