// The third-generation import screen's item mapping: the document's items become the rows of the
// item table with the company's own values. Each table it looks in is read once per document.
#include "frame/NumEdit.h"
#include "frame/Rotinas.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_SQL.h"
#include "purchase/taxrules/U_RegraImpostoEntrada.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using platform::fiscal::NoXml;
using rtl::Decimal;
using namespace purchase::taxrules;

namespace {

Field& Campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// A figure of the document into a number column, only when the document gives it.
void Figura(DataSet& d, const char* campo, const QString& texto) {
    // An absent element leaves the column as it was, which keeps "not given" apart from a figure
    // of 0 that the document does give.
    if (!texto.isEmpty()) Campo(d, campo).SetValue(ValorXML(texto).toString());
}

// Takes the "-1" marker out of a situation code before it is shown: a bare "-1" becomes an empty
// text, and a code without it passes unchanged.
QString SemMenosUm(QString t) { return t.remove(QStringLiteral("-1")); }

// The document's ST for the "ICMS ST" band: the item's own, else the ST withheld earlier in the chain.
QString Ou(const QString& a, const QString& b) { return a.isEmpty() ? b : a; }
QString ValorST(const TextosImposto& icms) { return Ou(icms.valorST, icms.valorSTRetido); }
// Rate, base and value each fall back on their own to the withheld figure, so one band may mix the
// two sources. The reduction has no withheld counterpart.
void BandaST(DataSet& d, const TextosImposto& icms) {
    Figura(d, "ALIQUOTA_ICMS_ST_RETIDO", Ou(icms.aliquotaST, icms.aliquotaSTRetido));
    Figura(d, "BASE_CALCULO_ICMS_ST_RETIDO", Ou(icms.baseST, icms.baseSTRetido));
    Figura(d, "ALIQUOTA_RED_ICMS_ST_RETIDO", icms.reducaoST);
    Figura(d, "VALOR_ICMS_ST_RETIDO", ValorST(icms));
}
// The band as the document gives it, its format "ICMS Retido por ST" when it carries an ST value.
void BandaSTDocumento(DataSet& d, const TextosImposto& icms) {
    BandaST(d, icms);
    // Without an ST value the format is cleared instead of left alone, so a format set earlier on
    // the row does not outlast the figures it described.
    if (const QString st = ValorST(icms); !st.isEmpty() && st != QLatin1String("0"))
        Campo(d, "FORMATO_ICMS_ST_RETIDO").SetValue(1);
    else
        Campo(d, "FORMATO_ICMS_ST_RETIDO").Clear();
}

// A code of a rule as the grid shows it: a numeric code without its zero decimals.
QString CodigoRegra(const QVariant& v) {
    if (v.isNull()) return {};
    QString t = v.toString().trimmed();
    // The trimming is limited to texts with a decimal point: "5102.00" becomes "5102" and
    // "5102.50" becomes "5102.5", while "100" keeps its zeros.
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    return t;
}

// A null rate means the rule says nothing about it and the column keeps its value; a rate of 0 is
// written like any other.
void TaxaRegra(DataSet& d, const char* campo, const QVariant& v) {
    if (!v.isNull()) Campo(d, campo).SetValue(v.toString());
}

// The entry date a rule lookup asks by, read only when a rule is looked up: a pass looks up
// each classification's rules once.
QDateTime DataEntrada(const platform::ui::DateEdit& data) { return QDateTime(data.Date(), QTime(0, 0)); }

// A rule lookup: no rule, or a lookup that failed, stops the mapping with the tax named first.
TRetornaRegra Regra(const char* imposto, const std::function<TRetornaRegra()>& busca, const std::function<QString()>& falta) {
    // The search has three outcomes: a rule found is returned, an abort passes through untouched,
    // and both an empty result and an ordinary failure end in the message below. The text from
    // falta is built only in that last case.
    try {
        TRetornaRegra r = busca();
        if (RegraEncontrada(r)) return r;
    } catch (const rtl::EAbort&) {
        // This handler has to stand before the general one, which could otherwise take a
        // deliberate abort for a rule not found.
        throw;
    } catch (const std::exception&) {
        // A lookup that fails finds no rule; the server's text is no help to the clerk.
    }
    throw rtl::Exception(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: \r").arg(QString::fromLatin1(imposto)) + falta());
}

}  // namespace

// Runs the whole mapping for the category typed on the screen. With no category, or one not above
// zero, it returns before touching the table or the remembered category.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
    const double categoria = Rotinas::TextoParaValor(edt_CategoriaEntrada->text(), 0.0);
    if (categoria <= 0) return;
    // Set once every item is mapped: a stopped mapping may run again.
    old_Categoria = 0;
    auto& d = *RxMemoryData;
    {
        platform::db::ControlsOff quieto(d);
        ++lotes_;
        // The lookup tables hold for one document and one category, so they are emptied on every
        // way out, exceptions included. Being declared after the controls guard, this runs before
        // the controls come back on.
        rtl::ScopeExit esquece([this] {
            produtosFornecedor_.clear();
            pisCofins_.clear();
            ultimoIpi_.clear();
            regras_.clear();
            fimLote();
        });
        try {
            // The learned mappings have to be loaded first, since both mapping routines consult
            // them through aprendido.
            carregaAprendidos();
            if (EspecieDocumentoXML == QLatin1String("NFe"))
                mapeiaNFe();
            else
                mapeiaCTe();
        } catch (...) {
            // Nothing half-mapped stays behind.
            if (d.Editing()) d.Cancel();
            // The open row is cancelled first, then the table is emptied, so the rows mapped
            // before the failure go too and the clerk does not see a partial document.
            d.EmptyTable();
            throw;
        }
    }
    // Reached only when the mapping ended without an exception; after a failure the remembered
    // category stays 0.
    old_Categoria = categoria;
}

// ---- NF-e.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::mapeiaNFe() {
    // Works in passes over the same items: the first gathers the supplier's codes, the lookups are
    // then made in bulk, and the last pass maps row by row from memory. A new lookup belongs
    // before that last pass, to keep it from running once per item.
    const NoXml inf = DocXML.Filho("NFe/infNFe");
    const qint64 categoria = SeqCategoriaEntrada().toLongLong();
    QStringList codigos;
    // The code is normalised here exactly as it is when mapeiaItem searches the table; if the two
    // differed, known products would look unmapped.
    inf.ParaCada("det", [&](const NoXml& det) { codigos << NormalizaChaveDePara(ChaveDePara::CodigoFornecedor, det.Texto("prod/cProd")); });
    codigos.removeDuplicates();
    if (codigos.isEmpty()) return;

    Sql produtos(Q_ProdutoFornecedorV3_SQL, {{"CNPJ", CNPJEmitente}, {"CODIGOS", platform::db::ArrayText(codigos)}});
    // When a supplier code comes back more than once, the first row is kept and the later ones are
    // ignored, so the order of the query decides which material wins.
    for (Query& q = produtos.Open(); !q.Eof(); q.Next())
        produtosFornecedor_.try_emplace(q.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).AsString(),
                                        MaterialDoFornecedor{q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString(),
                                                             q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger(),
                                                             q.FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).AsInteger()});
    QStringList materiais;
    for (const auto& [codigo, m] : produtosFornecedor_) materiais << m.material;
    carregaMateriais(materiais);

    // With automatic rules the taxes come from the rule lookups, so neither the PIS/COFINS
    // defaults nor the earlier IPI entries are needed.
    if (vImpostoEntradaAutomatico) {
        inf.ParaCada("det", [&](const NoXml& det) { mapeiaItem(det); });
        return;
    }
    Sql pisCofins(Q_DeParaPisCofinsV3_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_EMPRESA", CodigoEmpresa}});
    for (Query& q = pisCofins.Open(); !q.Eof(); q.Next())
        pisCofins_.try_emplace(q.FieldByName(QStringLiteral("CODIGO_ST_PIS_COFINS_DE")).AsString(),
                               PisCofinsPadrao{q.FieldByName(QStringLiteral("CODIGO_ST_PIS_COFINS_PARA")).AsString(),
                                               q.FieldByName(QStringLiteral("ALIQ_PIS_DEFAULT")).Value(),
                                               q.FieldByName(QStringLiteral("ALIQ_COFINS_DEFAULT")).Value()});
    // The earlier entries that give an item without IPI situation its own: only items with a
    // material and a mapped entry CFOP ask.
    QStringList fornecedores, materiaisSemIpi, cfops;
    inf.ParaCada("det", [&](const NoXml& det) {
        if (!retornaIpiNFe(det.Filho("imposto/IPI")).situacao.isEmpty()) return;
        const auto p = produtosFornecedor_.find(NormalizaChaveDePara(ChaveDePara::CodigoFornecedor, det.Texto("prod/cProd")));
        const QString cfop = aprendido(0, det.Texto("prod/CFOP"));
        if (p == produtosFornecedor_.end() || cfop.isEmpty()) return;
        Decimal numero;
        // A learned CFOP that is not a number is kept out of the query's list, and its item simply
        // gets no earlier IPI situation.
        if (!Decimal::tryParse(cfop, numero)) return;
        // The three lists grow together, so the same position in each describes one item. Removing
        // duplicates from one of them alone would pair suppliers with the wrong materials.
        fornecedores << QString::number(p->second.fornecedor);
        materiaisSemIpi << p->second.material;
        cfops << cfop;
    });
    if (!materiaisSemIpi.isEmpty()) {
        Sql ultimo(Q_UltimoLancamento_SQL, {{"FORNECEDORES", platform::db::ArrayText(fornecedores)},
                                            {"MATERIAIS", platform::db::ArrayText(materiaisSemIpi)},
                                            {"CFOPS", platform::db::ArrayText(cfops)}});
        // The CFOP goes through CodigoRegra because a numeric column may come back as "1102.00"
        // while the learned code that searches this table is "1102". As with the products, the
        // first row for a key is kept.
        for (Query& q = ultimo.Open(); !q.Eof(); q.Next())
            ultimoIpi_.try_emplace(std::tuple{q.FieldByName(QStringLiteral("FORNECEDOR")).AsInteger(),
                                              q.FieldByName(QStringLiteral("MATERIAL")).AsString(),
                                              CodigoRegra(q.FieldByName(QStringLiteral("CFOP")).Value())},
                                   q.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).AsString());
    }
    inf.ParaCada("det", [&](const NoXml& det) { mapeiaItem(det); });
}

// Fills one row from one item. The document's values come first, then the material, then ICMS, IPI
// and PIS/COFINS; later steps read what earlier ones wrote, such as the net value and the fiscal
// classification. The row is stored at the end of either path.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::mapeiaItem(const NoXml& det) {
    auto& d = *RxMemoryData;
    auto campo = [&d](const char* n) -> Field& { return Campo(d, n); };
    const NoXml prod = det.Filho("prod");
    // Net of the discount and with the other expenses; the freight stays out.
    insereValoresDocumento(det);
    const QString cfop = prod.Texto("CFOP");
    campo("CfopDe").SetValue(cfop);

    const auto produto = produtosFornecedor_.find(NormalizaChaveDePara(ChaveDePara::CodigoFornecedor, prod.Texto("cProd")));
    const bool comMaterial = produto != produtosFornecedor_.end();
    if (comMaterial) {
        // Set before the tax steps because the rule lookups take it as an argument and regraDoItem
        // uses it as part of its key.
        IdClassificacaoFiscal = produto->second.classificacaoFiscal;
        // The material completes the row and may store it: the mapping goes on on the same row.
        campo("ProdutoPara").SetValue(produto->second.material);
        // Reopens the row if setting the material has stored it, so that the writes that follow
        // still have a row in edit.
        if (!d.Editing()) d.Edit();
    } else {
        // Items without a material share classification 0, and so also share one remembered rule
        // per tax. The material columns are cleared so that nothing remains from an earlier
        // choice.
        IdClassificacaoFiscal = 0;
        for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(c).Clear();
    }
    // Read ahead of the taxes because it serves twice: as the row's entry CFOP and as part of the
    // key to the earlier IPI entries.
    const QString cfopPara = aprendido(0, cfop);

    const NoXml imposto = det.Filho("imposto");
    const TextosImposto icms = retornaIcmsNFe(imposto.Filho("ICMS"));
    CstICMS = icms.situacao;
    campo("IcmsDe").SetValue(SemMenosUm(CstICMS));
    if (vImpostoEntradaAutomatico) {
        // The ICMS rule also supplies the entry CFOP, which is why the learned one is written only
        // in the other branch.
        regraIcms(icms);
    } else {
        campo("CfopPara").SetValue(cfopPara);
        campo("IcmsPara").SetValue(aprendido(1, NormalizaChaveDePara(ChaveDePara::SituacaoIcms, CstICMS)));
    }

    const TextosImposto ipi = retornaIpiNFe(imposto.Filho("IPI"));
    CstIPI = ipi.situacao;
    campo("IpiDe").SetValue(SemMenosUm(CstIPI));
    if (vImpostoEntradaAutomatico) {
        regraIpi();
    } else {
        QString ipiPara = aprendido(2, NormalizaChaveDePara(ChaveDePara::SituacaoIpi, CstIPI));
        // When the document gives no IPI situation, the one booked on an earlier entry of the same
        // supplier, material and entry CFOP takes precedence over the learned mapping. Without
        // such an entry the learned answer stands.
        if (CstIPI.isEmpty() && comMaterial) {
            const auto u = ultimoIpi_.find(std::tuple{produto->second.fornecedor, produto->second.material, cfopPara});
            if (u != ultimoIpi_.end()) ipiPara = u->second;
        }
        campo("IpiPara").SetValue(ipiPara);
    }

    const TextosImposto cofins = retornaCofinsNFe(imposto.Filho("COFINS"));
    CstCOFINS = cofins.situacao;
    const TextosImposto pis = retornaPisNFe(imposto.Filho("PIS"));
    CstPIS = pis.situacao;
    campo("CofinsDe").SetValue(SemMenosUm(CstPIS));
    if (vImpostoEntradaAutomatico) {
        // The automatic path ends here: the document's own rates, bases and values below are not
        // copied, apart from the ST band that regraIcms has already filled.
        regraPisCofins();
        btnVisualizaRegrasImpostos->setVisible(true);
        d.Post();
        return;
    }
    // The document's figures go in before the defaults, because a default rate reuses the base
    // found here and overwrites the rate and value.
    Figura(d, "AliquotaCofins", cofins.aliquota);
    Figura(d, "BaseCalculoCofins", cofins.base);
    Figura(d, "ValorCofins", cofins.valor);
    Figura(d, "AliquotaPis", pis.aliquota);
    Figura(d, "BaseCalculoPIS", pis.base);
    Figura(d, "ValorPIS", pis.valor);
    const auto padrao = pisCofins_.find(NormalizaChaveDePara(ChaveDePara::SituacaoPisCofins, CstCOFINS));
    if (padrao != pisCofins_.end()) {
        // A default rate of the mapping replaces the document's and takes its value from the base.
        auto aplica = [&](const QVariant& taxa, const char* aliquota, const char* base, const char* valorImposto) {
            const Decimal t = Decimal::fromVariant(taxa);
            // A default rate that is not above zero leaves the document's rate, base and value in
            // place.
            if (!(t > Decimal())) return;
            campo(aliquota).SetValue(t.toString());
            // A base of zero is replaced by the item's net value, which at this point does not yet
            // include the IPI added further down.
            if (campo(base).AsDecimal() == Decimal()) campo(base).SetValue(campo("ProdutoValorLiquido").AsDecimal().toString());
            // Rounded to cents with ties going to the even digit: a base of 200.00 at 1.65 gives
            // 3.30, and 250.00 at 1.65 gives 4.125, stored as 4.12.
            const Decimal v = (campo(base).AsDecimal() * t).divide(Decimal(100), 2, rtl::Rounding::HalfEven);
            campo(valorImposto).SetValue(v.toString());
            permiteAlterarAliqPISCOFINS = true;
        };
        aplica(padrao->second.aliquotaPis, "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
        aplica(padrao->second.aliquotaCofins, "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
        campo("CofinsPara").SetValue(padrao->second.para);
    } else {
        campo("CofinsPara").Clear();
    }

    Figura(d, "AliquotaIcms", icms.aliquota);
    Figura(d, "AliquotaIcmsST", icms.aliquotaST);
    Figura(d, "AliquotaIPI", ipi.aliquota);
    Figura(d, "ReducaoIcms", icms.reducao);
    Figura(d, "BaseCalculoIcms", icms.base);
    Figura(d, "BaseCalculoIcmsST", icms.baseST);
    Figura(d, "BaseCalculoIPI", ipi.base);
    Figura(d, "ValorIcms", icms.valor);
    Figura(d, "ValorIcmsST", icms.valorST);
    BandaSTDocumento(d, icms);
    if (!ipi.valor.isEmpty()) {
        const Decimal valorIpi = ValorXML(ipi.valor);
        campo("ValorIPI").SetValue(valorIpi.toString());
        // The IPI is added to the net value after the default rates were applied, so their values
        // come from the amount without it. With a net value and PIS base of 1000.00 and IPI of
        // 50.00, both become 1050.00; a PIS base of zero stays zero.
        campo("ProdutoValorLiquido").SetValue((campo("ProdutoValorLiquido").AsDecimal() + valorIpi).toString());
        // Kept as the layout's readers book it: the IPI enters the PIS base only.
        if (campo("BaseCalculoPIS").AsDecimal() != Decimal())
            campo("BaseCalculoPIS").SetValue((campo("BaseCalculoPIS").AsDecimal() + valorIpi).toString());
    }
    btnVisualizaRegrasImpostos->setVisible(false);
    d.Post();
}

// ---- The automatic entry-tax rules of the current row.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::regraIcms(const TextosImposto& icms) {
    // Takes the entry CFOP, situation, rate and reduction from the rule, while the ST figures
    // still come from the document. It needs the classification and the product columns already
    // set, the latter for the error text.
    auto& d = *RxMemoryData;
    const qint64 categoria = SeqCategoriaEntrada().toLongLong();
    // The category must be open and on a row to count as a return; otherwise the supplier's tax
    // regime is used. A return is looked up by the customer's.
    const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->Eof() && q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() == 1;
    const int enquadramento = devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
    const TRetornaRegra r = regraDoItem(
        0, "ICMS", [&] { return BuscaParametroImpostoEntradaICMS(categoria, UF, UfEmpresa, NaturezaEstabelecimento, enquadramento, IdClassificacaoFiscal, DataEntrada(*edt_Data)); },
        [&] {
            return QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: ") + textoProdutoRegra() + textoEstadosRegra() +
            QStringLiteral("\r Data Entrada: ") + edt_Data->text();
        });
    // The numbers are positions in the ICMS lookup's own result. The IPI and PIS/COFINS lookups
    // order theirs differently, so position 9 is the situation here but the PIS rate in
    // regraPisCofins.
    Campo(d, "id_parametro_imp_ent_ICMS").SetValue(r.value(0));
    Campo(d, "CfopPara").SetValue(CodigoRegra(r.value(8)));
    Campo(d, "IcmsPara").SetValue(CodigoRegra(r.value(9)));
    TaxaRegra(d, "AliquotaIcms", r.value(10));
    TaxaRegra(d, "ReducaoIcms", r.value(11));
    // The ST format is the rule's decision, hence the plain BandaST below: BandaSTDocumento would
    // overwrite it according to the document's ST value.
    if (r.value(25).isNull())
        Campo(d, "FORMATO_ICMS_ST_RETIDO").Clear();
    else
        Campo(d, "FORMATO_ICMS_ST_RETIDO").SetValue(r.value(25).toString());
    BandaST(d, icms);
}

// This lookup goes by category, classification, supplier and date, without the states or the tax
// regime, and its error text names those same criteria.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::regraIpi() {
    auto& d = *RxMemoryData;
    const qint64 categoria = SeqCategoriaEntrada().toLongLong();
    const TRetornaRegra r = regraDoItem(
        1, "IPI", [&] { return BuscaParametroImpostoEntradaIPI(categoria, IdClassificacaoFiscal, IdEntidade, DataEntrada(*edt_Data)); },
        [&] {
            return QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: ") + textoProdutoRegra() +
            QStringLiteral("\r Fornecedor: ") + QString::number(IdEntidade) + QStringLiteral(" - ") + L_Remetente->text() +
            QStringLiteral("\r Data Entrada: ") + edt_Data->text() + QStringLiteral("\rClassificação Fiscal: ") +
            QString::number(IdClassificacaoFiscal);
        });
    Campo(d, "id_parametro_imp_ent_IPI").SetValue(r.value(0));
    // Only the situation and rate are written; the rule brings no base or value for the row.
    Campo(d, "IpiPara").SetValue(CodigoRegra(r.value(5)));
    TaxaRegra(d, "AliquotaIPI", r.value(6));
}

// One rule answers for both contributions: a single situation code goes to CofinsPara, with
// separate rates for PIS and COFINS. A return is looked up by the customer's tax regime, as for
// ICMS.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::regraPisCofins() {
    auto& d = *RxMemoryData;
    const qint64 categoria = SeqCategoriaEntrada().toLongLong();
    const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->Eof() &&
                           q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() == 1;
    const int enquadramento = devolucao ? EnquadramentoCliente : EnquadramentoFornecedor;
    const TRetornaRegra r = regraDoItem(
        2, "PISCOFINS", [&] { return BuscaParametroImpostoEntradaPISCOFINS(categoria, IdClassificacaoFiscal, enquadramento, IdEntidade, DataEntrada(*edt_Data)); },
        [&] {
            return QStringLiteral("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: ") + textoProdutoRegra() +
            textoEstadosRegra();
        });
    Campo(d, "id_parametro_imp_ent_PISCOFINS").SetValue(r.value(0));
    Campo(d, "CofinsPara").SetValue(CodigoRegra(r.value(8)));
    TaxaRegra(d, "AliquotaPis", r.value(9));
    TaxaRegra(d, "AliquotaCofins", r.value(10));
}

// Remembers rules by tax (0 ICMS, 1 IPI, 2 PIS/COFINS) and classification. The other search values
// are not in the key because they hold for the whole pass, and the table is emptied after it; a
// criterion that varies by item would have to join the key.
TRetornaRegra TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::regraDoItem(int imposto, const char* nome, const std::function<TRetornaRegra()>& busca,
                                                                   const std::function<QString()>& falta) {
    const auto chave = std::pair{imposto, IdClassificacaoFiscal};
    if (const auto i = regras_.find(chave); i != regras_.end()) return i->second;
    // Regra throws when nothing is found, before anything is stored, so the table holds found
    // rules alone.
    return regras_.emplace(chave, Regra(nome, busca, falta)).first->second;
}

// Describes the row being mapped, so it has to be called while that row is current. If the
// category's record is not loaded, its number still appears, with an empty description.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::textoProdutoRegra() const {
    const bool categoriaLida = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->Eof();
    return QStringLiteral("\r Produto: ") + Campo(*RxMemoryData, "ProdutoPara").AsString() + QStringLiteral(" - ") +
           Campo(*RxMemoryData, "ProdutoDescricao").AsString() + QStringLiteral("\r Categoria: ") +
           QString::number(SeqCategoriaEntrada().toLongLong()) + QStringLiteral(" - ") +
           (categoriaLida ? q_CategoriaEntrada->FieldByName(QStringLiteral("Descrição")).AsString() : QString());
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::textoEstadosRegra() const {
    // The same return test as in the lookups, so the message names the tax regime that was really
    // searched for.
    const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->Eof() &&
                           q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() == 1;
    return QStringLiteral("\r UF Origem: ") + UF + QStringLiteral("\r UF Destino: ") + UfEmpresa + QStringLiteral("\r Natureza: ") +
           QString::number(NaturezaEstabelecimento) + QStringLiteral("\r Enquadramento: ") +
           (devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao);
}

// ---- CT-e: one freight row.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::mapeiaCTe() {
    // The freight document becomes a single row. A parameter for "FRETE" in the category supplies
    // the material and, without automatic rules, most of the tax data; without a parameter the row
    // is filled from the document and the learned mappings.
    auto& d = *RxMemoryData;
    auto campo = [&d](const char* n) -> Field& { return Campo(d, n); };
    const NoXml inf = DocXMLCTe.Filho("CTe/infCte");
    d.Append();
    campo("ProdutoDe").Clear();
    campo("id_item").SetValue(0);
    campo("ProdutoDescricao").SetValue(QStringLiteral("FRETE"));
    // The service total serves as unit price, value and net value, which agree because the
    // quantity is 1: a freight of 350.00 is one unit of 350.00.
    const QString total = ValorXML(inf.Texto("vPrest/vTPrest")).toString();
    campo("ProdutoUnitario").SetValue(total);
    campo("ProdutoValor").SetValue(total);
    campo("ProdutoValorLiquido").SetValue(total);
    campo("ProdutoQtde").SetValue(1);
    Sql parametro(Q_BuscaParametroImport_SQL,
                  {{"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada().toLongLong()}, {"DESCRICAO", QStringLiteral("FRETE")}});
    Query& p = parametro.Open();
    auto texto = [&p](const char* c) { return p.FieldByName(QString::fromLatin1(c)).AsString(); };
    const QString cfop = inf.Texto("ide/CFOP");
    const TextosImposto icms = retornaIcmsCTe(inf.Filho("imp"));
    CstICMS = icms.situacao;
    const QString cfopPara = aprendido(0, cfop);
    const QString icmsPara = aprendido(1, NormalizaChaveDePara(ChaveDePara::SituacaoIcms, CstICMS));
    // The parameter's row completes the freight and is stored inside this block, so the zeroing at
    // the end of the method applies only when there is no parameter.
    if (!p.Eof()) {
        // As with the goods, the classification must be in place before the rules are looked up.
        IdClassificacaoFiscal = p.FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).AsInteger();
        campo("UnidadeMedida").SetValue(texto("UNIDADE_MEDIDA"));
        campo("ProdutoPara").SetValue(texto("CODIGO_MATERIAL"));
        if (!d.Editing()) d.Edit();
        campo("DescricaoProdutoPara").SetValue(texto("MATERIAL_DESCRICAO_DE"));
        campo("CfopDe").SetValue(cfop);
        campo("IcmsDe").SetValue(SemMenosUm(CstICMS));
        // The ST the taker withheld stays the freight's, whoever gives its rates.
        if (vImpostoEntradaAutomatico) {
            regraIcms(icms);
            regraIpi();
            regraPisCofins();
            btnVisualizaRegrasImpostos->setVisible(true);
        } else {
            BandaSTDocumento(d, icms);
            campo("IcmsPara").SetValue(texto("CST_ICMS"));
            campo("IpiPara").SetValue(texto("CST_IPI"));
            campo("CofinsPara").SetValue(texto("CST_PIS_COFINS"));
            // A rate missing from the parameter is skipped and leaves its column untouched,
            // whereas a rate of 0 is copied.
            for (auto [para, col] : {std::pair{"AliquotaIPI", "ALIQUOTA_IPI"}, {"AliquotaPis", "ALIQUOTA_PIS"},
                                     {"AliquotaCofins", "ALIQUOTA_COFINS"}, {"AliquotaIcms", "ALIQUOTA_ICMS"}})
                if (!p.FieldByName(QString::fromLatin1(col)).IsNull()) campo(para).SetValue(p.FieldByName(QString::fromLatin1(col)).AsNumericText());
            campo("CfopPara").SetValue(cfopPara);
            // The learned ICMS situation outranks the parameter's, but only when there is one; an
            // empty answer must not erase the code written above.
            if (!icmsPara.isEmpty()) campo("IcmsPara").SetValue(icmsPara);
            btnVisualizaRegrasImpostos->setVisible(false);
        }
        // Stored as the parameter left it: the clerk goes on from here.
        d.Post();
        return;
    }
    // No parameter means no material, so the rules are searched under classification 0, as for an
    // item without a material.
    IdClassificacaoFiscal = 0;
    for (const char* c : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(c).Clear();
    campo("CfopDe").SetValue(cfop);
    campo("IcmsDe").SetValue(SemMenosUm(CstICMS));
    campo("IpiDe").Clear();
    if (vImpostoEntradaAutomatico) {
        regraIcms(icms);
        regraIpi();
        regraPisCofins();
        // The rule gives rates and a situation but no amounts, so the PIS and COFINS bases and
        // values are set to 0 instead of being left empty.
        for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) campo(c).SetValue(0);
        CstPIS.clear();
        btnVisualizaRegrasImpostos->setVisible(true);
    } else {
        campo("CfopPara").SetValue(cfopPara);
        campo("IcmsPara").SetValue(icmsPara);
        // A freight document carries no IPI: it enters as "053" at 0.
        CstIPI = QStringLiteral("053");
        // The zeros are given as the text "0" because Figura skips an empty text and would leave
        // the IPI columns unset.
        const TextosImposto ipi{.aliquota = QStringLiteral("0"), .base = QStringLiteral("0"), .valor = QStringLiteral("0"), .situacao = CstIPI};
        // The learned IPI mapping is asked for under the fixed code "000", not under the situation
        // set above; without an answer the column is left as it is.
        if (const QString ipiPara = aprendido(2, QStringLiteral("000")); !ipiPara.isEmpty()) campo("IpiPara").SetValue(ipiPara);
        campo("CofinsDe").Clear();
        campo("CofinsPara").Clear();
        CstCOFINS.clear();
        CstPIS.clear();
        for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
            campo(c).SetValue(0);
        Figura(d, "AliquotaIcms", icms.aliquota);
        Figura(d, "AliquotaIcmsST", icms.aliquotaST);
        Figura(d, "AliquotaIPI", ipi.aliquota);
        Figura(d, "BaseCalculoIcms", icms.base);
        Figura(d, "BaseCalculoIcmsST", icms.baseST);
        Figura(d, "BaseCalculoIPI", ipi.base);
        Figura(d, "ValorIcms", icms.valor);
        Figura(d, "ValorIcmsST", icms.valorST);
        Figura(d, "ValorIPI", ipi.valor);
        BandaSTDocumento(d, icms);
        btnVisualizaRegrasImpostos->setVisible(false);
    }
    // Common to the automatic and learned paths: the freight row carries no freight, discount or
    // expenses of its own.
    for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(c).SetValue(0);
    campo("UnidadeMedida").Clear();
    d.Post();
}

// ---- The entry CFOPs of the current item.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DefineRegraCFOP() {
    const double cfop = Rotinas::TextoParaValor(Campo(*RxMemoryData, "CfopDe").AsString(), 0.0);
    // A CFOP that is missing or not above zero becomes an empty text, which for a goods note leads
    // to no rule.
    const QString de = cfop > 0 ? QString::number(qint64(cfop)) : QString();
    if (EspecieDocumentoXML == QLatin1String("NFe")) {
        const QChar primeiro = de.isEmpty() ? QChar() : de.at(0);
        ExisteRegraNFE = primeiro == u'5' || primeiro == u'6' || primeiro == u'7';
        // Cleared before the test so that an item without a rule does not keep the statement and
        // prefix of the item before it.
        SQLRegraCFOPNFE.clear();
        SQLRegraCFOPNFEPrefixo.clear();
        if (!ExisteRegraNFE) return;
        SQLRegraCFOPNFE = QString::fromUtf8(Q_PesquisaCfopRegra_SQL);
        // Subtracting 4 from the digit's character turns an outgoing CFOP group into its entry
        // group: 5 gives "1", 6 gives "2" and 7 gives "3", so 6102 is searched among the codes
        // starting with 2.
        SQLRegraCFOPNFEPrefixo = QString(QChar(primeiro.unicode() - 4));
        return;
    }
    ExisteRegraCTE = true;
    SQLRegraCFOPCTE = QString::fromUtf8(Q_PesquisaCfopRegra_SQL);
    // The foreign origin is tested first because "EX" also differs from the recipient's state and
    // would otherwise be taken as interstate.
    if (UF == QLatin1String("EX")) {
        SQLRegraCFOPCTEPrefixo = QStringLiteral("3");
    } else if (UF != UfDestinatario) {
        SQLRegraCFOPCTEPrefixo = QStringLiteral("2");
    } else {
        // The category may take a freight within the company's state as interstate.
        const bool excecao = vPermiteTrasporteInterestadual == 1 &&
                             Sql(Q_ExcecaoUfCfop_SQL, {{"UF", UfDestinatario}, {"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada().toLongLong()}})
                                     .Value()
                                     .toLongLong() > 0;
        // An exception for the state leaves the prefix empty, so the search is not tied to the
        // in-state group. The query behind it runs only when the permission flag is 1.
        SQLRegraCFOPCTEPrefixo = excecao ? QString() : QStringLiteral("1");
    }
}

}  // namespace purchase
