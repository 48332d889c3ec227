// The first-generation import's save: the later generation's writers of the header, learned rows,
// orders, titles, related documents and XML, with this layout's item rows, its cost split straight
// from the orders and the tax lines made by the database from the stored items.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <set>

#include "frame/NumEdit.h"
#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Grava_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DbError;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

Field& C(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
QString T(const char* s) { return QString::fromUtf8(s); }

const char kInformacao[] = "Informação";

// A failure inside the transaction, in the clerk's words: the step it stopped at and why; a
// database error no package raised keeps its server text out of the message.
QString Motivo(const std::exception& e) {
    if (auto* d = dynamic_cast<const DbError*>(&e); d && !d->sqlState.isEmpty() && !d->sqlState.startsWith(QLatin1String("P0")) &&
                                                    d->serverMessage.isEmpty())
        return T("o banco de dados recusou a operação (código ") + d->sqlState + QStringLiteral(").");
    return ExceptionMessage(e);
}

// One item row of the note: the first, last and summed values of its run of grid rows.
struct Agregado {
    int registro = 0;
    QString produtoPara, descricao, unidadeMedida, unidadeMaterial, cfopPara, icmsPara, ipiPara, cofinsPara;
    Decimal fatorConversao, quantidadeConvertida, produtoValor, produtoQtde;
    int aplicacaoDireta = 0;
    QVariant almoxarifado;
    Decimal valorFrete, aliquotaIpi, aliquotaPis, aliquotaCofins, aliquotaIcms, aliquotaIcmsSt;
    Decimal reducaoIcms, baseIcms, valorIcms, baseIcmsSt, valorIcmsSt, baseIpi, valorIpi, basePis, valorPis, baseCofins, valorCofins,
        desconto, despesas;
};

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(QObject*) {
    // 1.
    geraCustoMedio = false;
    const double categoria = Rotinas::TextoParaValor(edt_CategoriaEntrada->text(), 0.0);
    if (categoria != 0) SetSeqCategoriaEntrada(qint64(categoria));
    // 2. Nothing is written before these pass.
    auto recusa = [](QWidget* foco, const char* texto) { RecusaCaixa(T(texto), T(".:: Informação ::."), MB_OK | MB_ICONINFORMATION, foco); };
    const QDate hoje = rtl::Now().date();
    const QDate entrada = edt_Data->Date();
    if (!entrada.isValid()) recusa(edt_Data, "Operação não realizada! Data Entrada deve ser informada");
    if (entrada > hoje) recusa(edt_Data, "Operação não realizada! Data Entrada não pode ser superior a data atual.");
    const QDate emissao = edt_DataEmi->Date();
    if (!emissao.isValid() || emissao > hoje)
        recusa(edt_DataEmi, "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.");
    if (categoria == 0) recusa(edt_CategoriaEntrada, "Operação não realizada! Categoria de Entrada deve ser informada.");
    // 3.
    if (RxMemoryData->Editing()) RxMemoryData->Post();
    // 4.-7.
    confereEntrada();

    // 8. One transaction; the success is told only once it is committed.
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    bool aplicacaoDireta = false;
    notaGravada_ = 0;
    try {
        platform::db::EmTransacao(db, [&] { gravaNotaPrimeiraGeracao(aplicacaoDireta); });
    } catch (const rtl::EAbort&) {
        notaGravada_ = 0;
        throw;
    } catch (const std::exception& e) {
        notaGravada_ = 0;
        throw rtl::Exception(T("Importação não realizada! Falha ao gravar ") + etapa_ + QStringLiteral(": ") + Motivo(e));
    }
    // 18.-19.
    MessageBox(T("Dados Importados com sucesso."), T(kInformacao), MB_OK | MB_ICONINFORMATION);
    if (aplicacaoDireta)
        MessageBox(T("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada deverá ser informado a "
                     "distribuição de custos do item."),
                   T("Importação XML"), MB_OK | MB_ICONINFORMATION);
    Close();
}

// Checks 4 to 7, before anything is written.
void TF_Nota_Entrada_DE_PARA_Produtos::confereEntrada() {
    auto& d = *RxMemoryData;
    platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
    // 4. Each PARA value over all rows, one after the other.
    static const struct {
        const char *campo, *texto, *titulo;
    } exigidos[] = {
        {"ProdutoPara", "Existe campo Para do produto que deve ser informado.", "informação"},
        {"CfopPara", "Existe campo Para do CFOP que deve ser informado.", kInformacao},
        {"IcmsPara", "Existe campo Para do ICMS que deve ser informado.", kInformacao},
        {"IpiPara", "Existe campo Para do IPI que deve ser informado.", kInformacao},
        {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado.", kInformacao},
    };
    for (const auto& e : exigidos)
        for (d.First(); !d.Eof(); d.Next())
            if (C(d, e.campo).AsString().trimmed().isEmpty()) RecusaCaixa(T(e.texto), T(e.titulo), MB_OK | MB_ICONINFORMATION);
    // 5. The titles pay the items' value before discount, to the cent.
    auto& t = *RxMTitulos;
    if (!t.IsEmpty()) {
        Decimal itens, titulos;
        for (d.First(); !d.Eof(); d.Next()) itens += C(d, "ProdutoValor").AsDecimal();
        platform::db::ControlsOff quietoTitulos(t, platform::db::ControlsOff::KeepRecord);
        for (t.First(); !t.Eof(); t.Next()) titulos += C(t, "Valor").AsDecimal();
        if (itens != titulos)
            RecusaCaixa(T("Valor dos Títulos não confere com os itens da nota."), T(kInformacao), MB_OK | MB_ICONINFORMATION);
    }
    // 6. A return's entity is a customer, any other note's a supplier.
    auto& c = *q_CategoriaEntrada;
    const qint64 categoria = SeqCategoriaEntrada().toLongLong();
    if (!c.Active() || c.IsEmpty() || c.FieldByName(QStringLiteral("Código")).AsInteger() != categoria) {
        c.Close();
        c.SetSql(T(Q_CategoriaEntradaV2_SQL));
        c.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(categoria);
        c.Open();
        if (c.IsEmpty()) RecusaCaixa(T("Categoria de entrada não cadastrada"), T(".:: Informação ::."), MB_OK | MB_ICONINFORMATION);
    }
    codigoClienteNota_ = 0;
    if (c.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() == 1) {
        const QVariant cliente = Sql(Q_ClienteEntidadeNota_SQL, {{"ID_ENTIDADE", IdEntidade}}).Value();
        if (cliente.isNull())
            RecusaCaixa(T("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."), T(kInformacao),
                        MB_OK | MB_ICONINFORMATION);
        codigoClienteNota_ = cliente.toLongLong();
    } else {
        const QVariant fornecedor = Sql(Q_FornecedorEntidadeNota_SQL, {{"ID_ENTIDADE", IdEntidade}}).Value();
        if (fornecedor.isNull())
            RecusaCaixa(T("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."), T(kInformacao),
                        MB_OK | MB_ICONINFORMATION);
        codFornec = fornecedor.toLongLong();
        codigo_fornecedor = codFornec;
    }
    // 7.
    if (!velmo::EntidadeAtiva(IdEntidade))
        Recusa(T("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError);
    // The same document twice would be booked and paid twice.
    confereChaveAcesso();
}

void TF_Nota_Entrada_DE_PARA_Produtos::gravaNotaPrimeiraGeracao(bool& aplicacaoDireta) {
    ++lotes_;
    struct Fim {
        TF_Nota_Entrada_DE_PARA_Produtos* t;
        ~Fim() { t->fimLote(); }
    } fim{this};
    etapa_ = T("a nota");
    const qint64 nota = insereCabecalho();
    notaGravada_ = nota;
    verificaOrdemCompraDireta();
    etapa_ = T("os materiais do fornecedor");
    gravaMateriaisFornecedor();
    etapa_ = T("o aprendizado da categoria");
    gravaAprendizado();
    etapa_ = T("os itens");
    insereItens(nota);
    etapa_ = T("a tributação dos itens");
    Sql(Q_GeraTributacaoItem_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
    etapa_ = T("as ordens de compra");
    gravaOrdensCompra(nota);
    etapa_ = T("os títulos a pagar");
    gravaTitulos(nota);
    etapa_ = T("os documentos relacionados");
    gravaDocumentosRelacionados(nota);
    // The whole text, with the note it belongs to.
    etapa_ = T("o XML");
    gravaArquivoXML(nota);
    // A cost that cannot be worked out undoes the note rather than leave it costless.
    etapa_ = T("o custo médio");
    atualizaDadosCustoMedioUnitario(nota);
    auto& d = *RxMemoryData;
    platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
    for (d.First(); !d.Eof(); d.Next())
        if (C(d, "AplicacaoDireta").AsInteger() == 1) aplicacaoDireta = true;
}

// The item rows: runs of one material taxed alike, in the order of the materials.
void TF_Nota_Entrada_DE_PARA_Produtos::insereItens(qint64 nota) {
    auto& d = *RxMemoryData;
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    const bool complemento = q_CategoriaEntrada->FieldByName(QStringLiteral("NOTA_COMPLEMENTO")).AsInteger() != 0;
    platform::db::ControlsOff quieto(d);
    struct Linha {
        int registro;
        QString material;
    };
    std::vector<Linha> ordem;
    for (d.First(); !d.Eof(); d.Next()) ordem.push_back({d.RecNo(), C(d, "ProdutoPara").AsString()});
    auto numero = [](const QString& m) { return Rotinas::TextoParaValor(m, 0.0); };
    std::stable_sort(ordem.begin(), ordem.end(), [&](const Linha& a, const Linha& b) { return numero(a.material) < numero(b.material); });
    // Items of one material whose CFOP, situations or rates differ stay apart.
    auto tributacao = [&d] {
        QString chave;
        for (const char* c : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) chave += C(d, c).AsString() + u'|';
        for (const char* c : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcmsST"})
            chave += C(d, c).AsDecimal().normalized().toString() + u'|';
        return chave;
    };
    std::vector<std::vector<int>> grupos;
    for (size_t i = 0; i < ordem.size();) {
        size_t fim = i;
        while (fim < ordem.size() && numero(ordem[fim].material) == numero(ordem[i].material)) ++fim;
        std::vector<std::pair<QString, std::vector<int>>> porTributacao;
        for (size_t k = i; k < fim; ++k) {
            d.SetRecNo(ordem[k].registro);
            const QString chave = tributacao();
            auto igual = std::find_if(porTributacao.begin(), porTributacao.end(), [&](const auto& p) { return p.first == chave; });
            if (igual == porTributacao.end()) porTributacao.push_back({chave, {ordem[k].registro}});
            else igual->second.push_back(ordem[k].registro);
        }
        for (auto& p : porTributacao) grupos.push_back(std::move(p.second));
        i = fim;
    }
    std::vector<Agregado> agregados;
    for (const std::vector<int>& grupo : grupos) {
        d.SetRecNo(grupo.front());
        if (C(d, "QuantidadeConvertida").IsNull() || (!complemento && C(d, "QuantidadeConvertida").AsDecimal() == Decimal()))
            RecusaCaixa(T("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
                          "preenchida! Por Favor Verifique os itens!"),
                        T(kInformacao), MB_OK | MB_ICONINFORMATION);
        Agregado g;
        g.registro = grupo.front();
        g.produtoPara = C(d, "ProdutoPara").AsString();
        g.descricao = C(d, "DescricaoProdutoPara").AsString();
        g.cfopPara = C(d, "CfopPara").AsString();
        g.icmsPara = C(d, "IcmsPara").AsString();
        g.ipiPara = C(d, "IpiPara").AsString();
        g.cofinsPara = C(d, "CofinsPara").AsString();
        g.unidadeMedida = C(d, "UnidadeMedida").AsString();
        g.unidadeMaterial = C(d, "UnidadeMaterial").AsString();
        g.fatorConversao = C(d, "FatorConversao").AsDecimal();
        g.almoxarifado = C(d, "CodigoAlmoxarifado").Value();
        g.aplicacaoDireta = int(C(d, "AplicacaoDireta").AsInteger());
        for (const int registro : grupo) {
            d.SetRecNo(registro);
            // A CT-e's rates are its first row's, an NF-e's its last row's.
            if (!cte || registro == grupo.front()) {
                g.aliquotaIpi = C(d, "AliquotaIPI").AsDecimal();
                g.aliquotaPis = C(d, "AliquotaPis").AsDecimal();
                g.aliquotaCofins = C(d, "AliquotaCofins").AsDecimal();
                g.aliquotaIcms = C(d, "AliquotaIcms").AsDecimal();
                g.aliquotaIcmsSt = C(d, "AliquotaIcmsST").AsDecimal();
            }
            g.valorFrete = C(d, "ValorFrete").AsDecimal();
            // Quantities add up: the stock takes the whole run, not its first row.
            for (auto [campo, soma] :
                 {std::pair{"ProdutoValor", &g.produtoValor}, {"ProdutoQtde", &g.produtoQtde}, {"QuantidadeConvertida", &g.quantidadeConvertida},
                  {"ReducaoIcms", &g.reducaoIcms}, {"BaseCalculoIcms", &g.baseIcms}, {"ValorIcms", &g.valorIcms},
                  {"BaseCalculoIcmsST", &g.baseIcmsSt}, {"ValorIcmsST", &g.valorIcmsSt}, {"BaseCalculoIPI", &g.baseIpi},
                  {"ValorIPI", &g.valorIpi}, {"BaseCalculoPIS", &g.basePis}, {"ValorPIS", &g.valorPis},
                  {"BaseCalculoCofins", &g.baseCofins}, {"ValorCofins", &g.valorCofins}, {"DescontoItem", &g.desconto},
                  {"DespesasAcessorias", &g.despesas}})
                *soma += C(d, campo).AsDecimal();
        }
        agregados.push_back(g);
    }

    struct Situacao {
        int tipo = 0, outro = 0;
    };
    std::map<std::pair<const char*, QString>, Situacao> lidas;
    auto situacao = [&lidas](const char* sql, const QString& codigo, const char* imposto) {
        const auto chave = std::make_pair(sql, codigo);
        if (auto i = lidas.find(chave); i != lidas.end()) return i->second;
        Sql consulta(sql, {{"CODIGO", codigo}});
        Query& q = consulta.Open();
        if (q.Eof())
            RecusaCaixa(T("Situação tributária de ") + T(imposto) + QStringLiteral(" ") + codigo + T(" não cadastrada. Por favor, verifique!"),
                        T(kInformacao), MB_OK | MB_ICONINFORMATION);
        const Situacao s{int(q.Fields(0).AsInteger()), q.FieldCount() > 1 ? int(q.Fields(1).AsInteger()) : 0};
        lidas.emplace(chave, s);
        return s;
    };
    const auto centavos = [](const Decimal& v) { return v.roundHalfEven(2); };
    const auto percentual = [](const Decimal& base, const Decimal& aliquota) { return (base * aliquota).divide(Decimal(100), 10); };
    // The stock register's answer for every pair at once; only a refusal goes through the check.
    {
        QStringList materiais, almoxarifados;
        for (const Agregado& g : agregados) {
            materiais << g.produtoPara;
            almoxarifados << (g.almoxarifado.isNull() ? QString() : g.almoxarifado.toString());
        }
        Sql consulta(Q_EstoquesPermitidos_SQL, {{"MATERIAIS", platform::db::ArrayText(materiais)},
                                                {"ALMOXARIFADOS", platform::db::ArrayText(almoxarifados)}});
        std::set<std::pair<QString, QString>> permitidos;
        for (Query& q = consulta.Open(); !q.Eof(); q.Next())
            permitidos.emplace(q.Fields(0).AsString(), Decimal::fromVariant(q.Fields(1).Value()).toString());
        for (const Agregado& g : agregados)
            if ((g.almoxarifado.isNull() || !permitidos.count({g.produtoPara, Decimal::fromVariant(g.almoxarifado).toString()})) &&
                !validaAlmoxarifadoMaterial(g.produtoPara, g.almoxarifado))
                rtl::Abort();
    }
    std::set<QString> unidades;
    QJsonArray linhas;
    for (Agregado& g : agregados) {
        if (unidades.insert(g.unidadeMaterial).second) validaUnidadeMedida(nNF, g.unidadeMaterial);
        const Decimal basePadrao = centavos(g.produtoValor) - centavos(g.desconto) + centavos(g.despesas) + centavos(g.valorFrete);
        QJsonObject r;
        auto poe = [&r](const char* coluna, const QVariant& v) {
            r.insert(QString::fromLatin1(coluna), v.isNull() ? QJsonValue() : QJsonValue(v.toString()));
        };
        auto valor = [&r](const char* coluna, const Decimal& v) { r.insert(QString::fromLatin1(coluna), v.toString()); };
        poe("codigo_material", g.produtoPara);
        poe("codigo_almoxarifado", g.almoxarifado);
        poe("aplicacao_direta", g.aplicacaoDireta);
        poe("codigo_unidade_medida", g.unidadeMaterial);
        poe("unidade_entrada", g.unidadeMaterial);
        valor("quantidade", g.quantidadeConvertida);
        valor("quantidade_conversao", g.produtoQtde);
        valor("valor_mercadoria", g.produtoValor - g.desconto);
        valor("valor_total", g.produtoValor - g.desconto);
        valor("valor_unitario", g.quantidadeConvertida > Decimal() ? g.produtoValor.divide(g.quantidadeConvertida, 10) : g.produtoValor);
        valor("valor_unitario_item", g.produtoQtde > Decimal() ? g.produtoValor.divide(g.produtoQtde, 10) : Decimal());
        valor("valor_desconto_item", g.desconto);
        valor("despesas_acessorias", g.despesas);
        valor("valor_frete", g.valorFrete);
        for (auto [coluna, t] : {std::pair{"codigo_natureza_operacao", &g.cfopPara}, {"codigo_situacao_tributaria", &g.icmsPara},
                                 {"situacao_tributaria_icms", &g.icmsPara}, {"situacao_ipi", &g.ipiPara}, {"situacao_pis", &g.cofinsPara},
                                 {"situacao_cofins", &g.cofinsPara}})
            poe(coluna, *t);

        // IPI: the document's value stays on a situation that does not credit it.
        const Situacao ipi = situacao(Q_SituacaoIpiGravacao_SQL, g.ipiPara, "IPI");
        if (ipi.tipo != 1) {
            valor("valor_ipi", g.valorIpi);
            poe("credita_ipi", 0);
            valor("aliquota_ipi_nfe", Decimal());
            // A base only for an IPI the item bears.
            valor("base_ipi", g.valorIpi != Decimal() ? (g.baseIpi != Decimal() ? g.baseIpi : g.produtoValor - g.desconto) : Decimal());
        } else {
            valor("valor_ipi", Decimal());
            poe("credita_ipi", 1);
            valor("aliquota_ipi_nfe", g.aliquotaIpi);
            valor("base_ipi", g.baseIpi != Decimal() && !cte ? g.baseIpi : basePadrao);
            geraCustoMedio = true;
        }
        valor("aliquota_ipi", g.aliquotaIpi);
        valor("valor_ipi_nfe", g.valorIpi);

        // ICMS.
        const Situacao icms = situacao(Q_SituacaoIcmsGravacao_SQL, g.icmsPara, "ICMS");
        if (icms.tipo != 1) {
            for (const char* c : {"aliquota_icms", "aliquota_icms_nfe", "valor_icms"}) valor(c, Decimal());
            poe("credita_icms", 0);
        } else {
            valor("aliquota_icms", g.aliquotaIcms);
            valor("aliquota_icms_nfe", g.aliquotaIcms);
            // Every freight component carries the CT-e's whole ICMS: an item's own is its base's.
            valor("valor_icms", cte ? centavos(percentual(basePadrao, g.aliquotaIcms)) : g.valorIcms);
            poe("credita_icms", 1);
            geraCustoMedio = true;
        }
        poe("credita_icms_st", icms.outro == 1 ? 1 : 0);
        if (icms.outro == 1) geraCustoMedio = true;
        // A CT-e states one base for the whole freight: each component is taxed on its own value.
        valor("base_icms", g.baseIcms != Decimal() && !cte ? g.baseIcms : basePadrao);
        valor("reducao_base_icms", g.reducaoIcms);
        valor("aliquota_reducao_icms_st", g.reducaoIcms);
        // A base only for a substitution the item bears.
        valor("base_icms_st",
              g.valorIcmsSt != Decimal() ? (g.baseIcmsSt != Decimal() ? g.baseIcmsSt : g.produtoValor - g.desconto) : g.baseIcmsSt);
        valor("aliquota_icms_st", g.aliquotaIcmsSt);
        valor("valor_icms_st", g.valorIcmsSt);

        // PIS/COFINS, by the COFINS situation; the document's values, never recomputed.
        if (g.basePis == Decimal()) g.basePis = g.baseCofins = basePadrao;
        const Situacao pis = situacao(Q_SituacaoPisCofinsGravacao_SQL, g.cofinsPara, "PIS/COFINS");
        const bool credita = pis.tipo == 1 && pis.outro != 1;
        if (credita) geraCustoMedio = true;
        poe("credita_pis", credita ? 1 : 0);
        poe("credita_cofins", credita ? 1 : 0);
        const Decimal zero;
        for (auto [coluna, v] : {std::pair{"aliquota_pis", &g.aliquotaPis}, {"percentual_pis", &g.aliquotaPis},
                                 {"aliquota_cofins", &g.aliquotaCofins}, {"percentual_cofins", &g.aliquotaCofins},
                                 {"valor_pis", &g.valorPis}, {"valor_cofins", &g.valorCofins}})
            valor(coluna, credita ? *v : zero);
        valor("base_pis", g.basePis);
        valor("base_cofins", g.baseCofins);
        poe("liberado_valor_icms_nfe", 1);
        linhas.append(r);
    }
    // The stock quantity is the converted one as the grid shows it.
    Sql(Q_InsereItemNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                               {"CALCULA_QTD", 1},
                               {"ITENS", QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact))}})
        .Exec();
    for (size_t k = 0; k < agregados.size(); ++k) {
        const Agregado& g = agregados[k];
        if (cte) {
            d.SetRecNo(g.registro);
            const QJsonObject r = linhas.at(qsizetype(k)).toObject();
            auto v = [&r](const char* coluna) { return r.value(QString::fromLatin1(coluna)).toVariant(); };
            gravaParametrosCte({{"CODIGO_MATERIAL", v("codigo_material")},
                                {"CODIGO_UNIDADE_MEDIDA", v("codigo_unidade_medida")},
                                {"CODIGO_SITUACAO_TRIBUTARIA", v("codigo_situacao_tributaria")},
                                {"ALIQUOTA_ICMS_NFE", v("aliquota_icms_nfe")},
                                {"SITUACAO_TRIBUTARIA_IPI", v("situacao_ipi")},
                                {"ALIQUOTA_IPI_NFE", v("aliquota_ipi_nfe")},
                                {"SITUACAO_TRIBUTARIA_PIS", v("situacao_pis")},
                                {"ALIQUOTA_PIS", v("aliquota_pis")},
                                {"ALIQUOTA_COFINS", v("aliquota_cofins")}});
        }
        if (g.aplicacaoDireta == 1) rateiaCusto(nota, g.produtoPara, g.almoxarifado, g.produtoValor, g.desconto, g.despesas, g.valorFrete);
    }
}

// A direct-application item's cost over the memo's orders, by their share of the material.
void TF_Nota_Entrada_DE_PARA_Produtos::rateiaCusto(qint64 nota, const QString& material, const QVariant& almoxarifado, const Decimal& valor,
                                                   const Decimal& desconto, const Decimal& despesas, const Decimal& frete) {
    const QStringList ordens = ordensDoMemo();
    if (ordens.isEmpty()) return;
    Sql consulta(Q_RateioOrdemCompra_SQL, {{"ORDENS", platform::db::ArrayText(ordens)}, {"MATERIAL", material}});
    QStringList materiais, almoxarifados, objetos, contas, valores;
    Decimal distribuido;
    for (Query& q = consulta.Open(); !q.Eof(); q.Next()) {
        const Decimal rateio = q.FieldByName(QStringLiteral("RATEIO")).AsDecimal();
        auto parte = [&rateio](const Decimal& v) { return (rateio * v).roundHalfEven(2); };
        const Decimal v = parte(valor) - parte(desconto) + parte(despesas) + parte(frete);
        distribuido += v;
        materiais << material;
        almoxarifados << (almoxarifado.isNull() ? QString() : Decimal::fromVariant(almoxarifado).toString());
        const qint64 objeto = q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsInteger();
        objetos << (objeto > 0 ? QString::number(objeto) : QString());
        contas << (q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull() ? QStringLiteral("0")
                                                                           : q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsDecimal().toString());
        valores << v.toString();
    }
    if (valores.isEmpty()) return;
    // The cents each share's rounding leaves go to the last, so the parts add up to the item.
    valores.last() = (Decimal::fromVariant(valores.last()) + valor - desconto + despesas + frete - distribuido).toString();
    Sql(Q_InsereDistribuicaoCusto_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                        {"MATERIAIS", platform::db::ArrayText(materiais)},
                                        {"ALMOXARIFADOS", platform::db::ArrayText(almoxarifados)},
                                        {"OBJETOS", platform::db::ArrayText(objetos)},
                                        {"CONTAS", platform::db::ArrayText(contas)},
                                        {"VALORES", platform::db::ArrayText(valores)}})
        .Exec();
}

}  // namespace purchase
