#include "frame/U_NFe_Conferencia.h"

#include "frame/U_NFe_Conferencia_SQL.h"

namespace velmo {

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

// Fields of a band, each "caption" + value on one line, small enough for four to a line.
struct CampoBanda {
    double left, top, width;
    const char* rotulo;
    const char* campo;
    QString formato;
};
void Adiciona(BandaRelatorio& banda, std::initializer_list<CampoBanda> campos) {
    for (const CampoBanda& c : campos) {
        ElementoRelatorio e = Campo(c.left, c.top, c.width, c.rotulo ? QString::fromUtf8(c.rotulo) : QString(),
                                    QString::fromLatin1(c.campo), c.formato);
        e.tamanhoFonte = 6.5;
        banda.adiciona(e);
    }
}

void Reabre(platform::db::Query& q, platform::db::Query& notas) {
    q.Close();
    q.ParamByName(QStringLiteral("NOTA")).setAsInteger(notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
    q.Open();
}

}  // namespace

DadosConferencia::DadosConferencia(int chave, bool soDuplicatasComValor) {
    notas.SetSql(QString::fromUtf8(Q_Conferencia_SQL));
    notas.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    itens.SetSql(QString::fromUtf8(Q_ConferenciaItem_SQL));
    fatura.SetSql(QString::fromUtf8(soDuplicatasComValor ? Q_ConferenciaFaturaComValor_SQL : Q_ConferenciaFatura_SQL));
}

void TitulosConferencia(platform::print::Relatorio& r, const QString& l1, const QString& l2, const QString& l3) {
    BandaRelatorio* cab = r.banda(TipoBanda::CabecalhoPagina);
    if (!cab) return;
    const QString textos[] = {l1, l2, l3};
    for (int i = 0; i < 3; ++i) {
        if (ElementoRelatorio* e = cab->elemento(QStringLiteral("lblTitulo%1").arg(i + 1))) e->texto = textos[i];
    }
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

    BandaRelatorio& cab = r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), 66);
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 90);
    logo.nome = QStringLiteral("ppImage2");
    logo.height = 50;
    logo.imagem = logotipo;
    logo.visivel = !logotipo.isNull();
    cab.adiciona(logo);
    Adiciona(cab, {{100, 0, 310, {}, "FANTASIA_EMITENTE"},
                   {100, 14, 310, {}, "ENDERECO_REMETENTE"},
                   {100, 28, 310, {}, "ENDERECO_MUNICIPIO"},
                   {100, 42, 310, {}, "FONE_EMITENTE"},
                   {430, 0, 150, "No. ", "NUMERO_DOCUMENTO"},
                   {430, 14, 150, "Série: ", "SERIE"},
                   {600, 14, 40, {}, "TIPO_NOTA"}});
    cab.adiciona(Rotulo(600, 0, 70, QStringLiteral("Saída: 1")));
    // The panels' title; empty for the web emitter.
    for (int i = 0; i < 3; ++i) {
        ElementoRelatorio t = Rotulo(672, 14.0 * i, 68, QString(), true);
        t.nome = QStringLiteral("lblTitulo%1").arg(i + 1);
        t.tamanhoFonte = 9;
        cab.adiciona(t);
    }
    cab.adiciona(Rotulo(600, 28, 70, QStringLiteral("Entrada: 2")));

    // The recipient and the bills.
    BandaRelatorio& grupo = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderBand2"), 84);
    grupo.campoGrupo = QStringLiteral("ID_NOTA_FISCAL");
    grupo.novaPaginaAntes = true;
    grupo.BeforePrint = [&d](BandaRelatorio&) { Reabre(d.fatura, d.notas); };
    grupo.adiciona(Rotulo(0, 0, 200, QStringLiteral("Destinatário/Remetente"), true));
    Adiciona(grupo, {{0, 12, 330, "NOME/RAZÂO SOCIAL: ", "NOME_DESTINATARIO"},
                     {340, 12, 200, "CNPJ/CPF: ", "CNPJ_CPF_DESTINATARIO"},
                     {550, 12, 190, "DATA DA EMISSÂO: ", "DATA_EMISSAO_NOTA", "dd/mm/yyyy"},
                     {0, 24, 330, "ENDEREÇO: ", "ENDERECO_DESTINATARIO"},
                     {340, 24, 200, "BAIRRO/ DISTRITO: ", "BAIRRO_DESTINATARIO"},
                     {550, 24, 190, "DATA DE SAÍDA/ENTRADA: ", "DATA_SAIDA_ENTRADA_NOTA", "dd/mm/yyyy"},
                     {0, 36, 160, "CEP: ", "CEP_DESTINATARIO"},
                     {170, 36, 160, "MINICIPIO: ", "MUNICIPIO_DESTINATARIO"},
                     {340, 36, 200, "FONE/FAX: ", "FONE_DESTINATARIO"},
                     {550, 36, 190, "HORA DE SAÍDA: ", "HORA_SAIDA"},
                     {0, 48, 330, "INSCRIÇÃO ESTADUAL: ", "IE_DESTINATARIO"},
                     {340, 48, 200, "UF: ", "UF_DESTINATARIO"},
                     {550, 48, 190, {}, "DESCRICAO_FATURAMENTO"}});
    grupo.adiciona(Rotulo(0, 64, 200, QStringLiteral("Fatura"), true));
    SubRelatorio& fat = grupo.adicionaSubRelatorio(QStringLiteral("Fatura"));
    fat.DataSet = &d.fatura;
    BandaRelatorio& dup = fat.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Dup"), 12);
    Adiciona(dup, {{0, 0, 120, {}, "NUMERO_TITULO"},
                   {130, 0, 150, "Data Vencimento: ", "DATA_VENCIMENTO", "dd/mm/yyyy"},
                   {290, 0, 150, "Valor: ", "VALOR", "#,##0.00"}});

    // The taxes and the transport, then the items.
    BandaRelatorio& detalhe = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand2"), 126);
    detalhe.BeforePrint = [&d](BandaRelatorio&) { Reabre(d.itens, d.notas); };
    detalhe.adiciona(Rotulo(0, 0, 200, QStringLiteral("Cálculo do Imposto"), true));
    const QString dinheiro = QStringLiteral("#,##0.00");
    Adiciona(detalhe, {{0, 12, 180, "BASE DE CALCULO ICMS: ", "BASE_ICMS", dinheiro},
                       {185, 12, 180, "VALOR DO ICMS: ", "VALOR_ICMS", dinheiro},
                       {370, 12, 370, "BASE DE CALCULO DE ICMS SUBSTITUIÇÂO: ", "BASE_ICMS_ST", dinheiro},
                       {0, 24, 180, "VALOR DO ICMS SUBSTITUIÇÂO: ", "VALOR_ICMS_ST", dinheiro},
                       {185, 24, 180, "VALOR TOTAL DOS PRODUTOS: ", "VALOR_PRODUTOS", dinheiro},
                       {370, 24, 180, "VALOR DO FRETE: ", "VALOR_FRETE", dinheiro},
                       {555, 24, 185, "VALOR DO SEGURO: ", "VALOR_SEGURO", dinheiro},
                       {0, 36, 180, "DESCONTO: ", "DESCONTO", dinheiro},
                       {185, 36, 180, "OUTRAS DESPESAS ACESSORIAS: ", "OUTRAS_DESPESAS", dinheiro},
                       {370, 36, 180, "VALOR IPI: ", "VALOR_IPI", dinheiro},
                       {555, 36, 185, "VALOR TOTAL DA NOTA: ", "VALOR_TOTAL_NOTA", dinheiro},
                       {0, 48, 740, "INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO: ", "IE_SUBSTITUTO"}});
    detalhe.adiciona(Rotulo(0, 64, 300, QStringLiteral("Transportador / Volumes Transportados"), true));
    Adiciona(detalhe, {{0, 76, 250, "RAZÂO SOCIAL: ", "NOME_TRANSPORTADORA"},
                       {255, 76, 130, "FRETE POR CONTA: ", "MODALIDADE_FRETES"},
                       {390, 76, 110, "CODIGO ANTT: ", "CODIGO_ANTT"},
                       {505, 76, 150, "PLACA DO VEICULO: ", "PLACA"},
                       {660, 76, 80, "UF: ", "UF_PLACA"},
                       {0, 88, 250, "CNPJ / CPF: ", "CPF_CNPJ_TRANSPORTADORA"},
                       {255, 88, 245, "ENDEREÇO: ", "ENDERECO_TRANSPORTADORA"},
                       {505, 88, 235, "INSCRIÇÂO ESTADUAL: ", "IE_TRANSPORTADORA"},
                       {0, 100, 120, "QUANTIDADE: ", "QUANTIDADE_VOLUMES"},
                       {125, 100, 120, "ESPECIE: ", "ESPECIE_VOLUMES"},
                       {250, 100, 120, "MARCA: ", "MARCA"},
                       {375, 100, 120, "NUMERAÇÂO: ", "NUMERACAO"},
                       {500, 100, 120, "PESO BRUTO: ", "PESO_BRUTO", "#,##0.000"},
                       {625, 100, 115, "PESO LIQUIDO: ", "PESO_LIQUIDO", "#,##0.000"}});
    detalhe.adiciona(Rotulo(0, 112, 300, QStringLiteral("1-Emitente  2-Destinatario")));
    SubRelatorio& prod = detalhe.adicionaSubRelatorio(QStringLiteral("Dados do Produto/Serviço"));
    prod.DataSet = &d.itens;
    BandaRelatorio& colunas = prod.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("Colunas"), 12);
    BandaRelatorio& item = prod.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Item"), 12);
    const struct {
        double left, width;
        const char* titulo;
        const char* campo;
        const char* formato;
    } colunasItem[] = {
        {0, 45, "Cod. Prod.", "CODIGO_PRODUTO", ""},   {47, 140, "Descriçao do Produto/Serviço", "DESCRICAO", ""},
        {189, 48, "NCM/SH", "NCM", ""},                {239, 24, "CST", "CST", ""},
        {265, 28, "CFOP", "CFOP", ""},                 {295, 26, "Unid.", "UNIDADE", ""},
        {323, 52, "Qtd.", "QUANTIDADE", "#,##0.000"},  {377, 58, "Vlr. Unit.", "VALOR_UNITARIO_NUMERICO", "#,####0.0000"},
        {437, 58, "Vlr. Total", "VALOR_TOTAL", "#,##0.00"}, {497, 55, "BC. ICMS", "BASE_ICMS", "#,##0.00"},
        {554, 50, "Vlr. ICMS", "VALOR_ICMS", "#,##0.00"}, {606, 45, "Vlr. IPI", "VALOR_IPI", "#,##0.00"},
        {653, 42, "Aliq.", "ALIQUOTA_ICMS", "#,##0.00"}, {697, 42, "Aliq.", "ALIQUOTA_IPI", "#,##0.00"},
    };
    for (const auto& c : colunasItem) {
        ElementoRelatorio titulo = Rotulo(c.left, 0, c.width, QString::fromUtf8(c.titulo), true);
        titulo.tamanhoFonte = 6;
        colunas.adiciona(titulo);
        ElementoRelatorio e = Campo(c.left, 0, c.width, {}, QString::fromLatin1(c.campo), QString::fromLatin1(c.formato));
        e.tamanhoFonte = 6.5;
        if (QLatin1String(c.campo) == QLatin1String("DESCRICAO")) e.tipo = ElementoRelatorio::Memo;
        item.adiciona(e);
    }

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

}  // namespace velmo
