// The checks every post of an item of the note passes (from the item screen, the unit-cost
// refresh or a tick), the normalisation of its quantities, asset and tax columns, and the check
// of its cost-object apportionment. A refusal shows its message and aborts the post, leaving the
// row in edit with what was typed; while a supplier's XML is imported most refusals raise the
// import's error instead of showing anything.
#include <QApplication>

#include <tuple>

#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "purchase/ItensNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;
using rtl::Decimal;
using namespace platform::ui;

namespace {

// Decodes as UTF-8 because the messages contain accented letters, which the fromLatin1 used here
// for column names would turn into two wrong characters each.
QString textoVerificacao(const char* s) { return QString::fromUtf8(s); }

// One text for three uses: the error thrown by recusaItem, the one thrown by the deferral test,
// and the log line written when lots and quantity differ.
const char kImportacaoInconsistente[] = "Multi CTe importado com inconsistências.";

// The item screen, when it edits the row being checked: a screen left over from another list
// (or none) has no say in this row's checks.
TF_Nota_Entrada_Detalhe_Item_Novo* telaDoItemVerificado(const DataSet& d) {
    // The match is by dataset identity, so a null result means only that the screen's own checks
    // are skipped. The checks that read the row itself still run.
    if (!F_Nota_Entrada_Detalhe_Item_Novo.Assigned()) return nullptr;
    auto* item = &*F_Nota_Entrada_Detalhe_Item_Novo;
    return item->MainTable && static_cast<const DataSet*>(item->MainTable) == &d ? item : nullptr;
}

// The columns of a row, each read as it may be missing from the list.
struct LinhaItem {
    // Holds a reference, so a LinhaItem must not outlive its dataset, and it follows the cursor:
    // after Next() the same object reads the new current row. The methods are const although poe
    // writes to the row.
    DataSet& d;
    // Gives nullptr for a column the list lacks. The readers below then treat a missing column
    // exactly like a null one.
    platform::db::Field* campo(const char* c) const { return d.FindField(QString::fromLatin1(c)); }
    bool nulo(const char* c) const {
        const auto* f = campo(c);
        return !f || f->IsNull();
    }
    // Null and missing read as 0 here and in num, so a rule that must tell an empty value from a
    // typed zero has to ask nulo first.
    Decimal dec(const char* c) const { return nulo(c) ? Decimal() : campo(c)->AsDecimal(); }
    int num(const char* c) const { return nulo(c) ? 0 : int(campo(c)->AsInteger()); }
    // Trimmed, unlike val, so codes padded with spaces compare equal to their literals.
    QString str(const char* c) const { return nulo(c) ? QString() : campo(c)->AsString().trimmed(); }
    QVariant val(const char* c) const { return nulo(c) ? QVariant() : campo(c)->Value(); }
    // A write to a column the list lacks is dropped without a sign, which lets one set of rules
    // serve lists with different columns.
    void poe(const char* c, const QVariant& v) const {
        if (auto* f = campo(c)) f->SetValue(v);
    }
    // Zero or empty.
    bool semValor(const char* c) const { return nulo(c) || dec(c).isZero(); }
};

// The refusal of a rule: during an import, the import's error (no dialog) when the rule is one
// the import cannot answer; otherwise the control of `coluna` in view, the message, the abort.
[[noreturn]] void recusaItem(const QString& mensagem, MsgDlgType tipo, bool daImportacao, const char* coluna = nullptr) {
    // Tested before any focus or dialog, so an import is not stopped waiting for a click. With
    // daImportacao false the dialog appears even during an import. Neither way out returns, and
    // callers rely on that: the code after a refusal assumes the rule holds.
    if (daImportacao && velmo::ImportacaoXMLEmAndamento) throw rtl::Exception(textoVerificacao(kImportacaoInconsistente));
    if (coluna)
        if (auto* item = F_Nota_Entrada_Detalhe_Item_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Item_Novo : nullptr) item->FocaColuna(QString::fromLatin1(coluna));
    MessageDlg(mensagem, tipo, mbOK);
    rtl::Abort();
}

// The first-generation import screen, while it is showing.
bool telaImportacaoAntigaVisivel() {
    // Searches by object name, so the screen's class need not be known here. A screen that exists
    // but is hidden does not count.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_Nota_Entrada_DE_PARA_Produtos") && w->isVisible()) return true;
    return false;
}

}  // namespace

// Empties the four caches together, as they describe the same moment of the database. lidoNoPost_
// is left alone; the post's own scope guard resets it.
void TF_Nota_Entrada_Detalhe_Novo::esqueceLeiturasVerificacao() {
    categoriaVerificada_.reset();
    situacoesVerificadas_.clear();
    almoxarifadosNoCusto_.clear();
    fatoresNoCusto_.clear();
}

// One statement fetches what the post's checks need and stores it in the caches that
// categoriaVerificada, situacaoVerificada and quantidadeConvertida consult first, so they find
// their answers without a statement of their own. Values and keys must therefore be built exactly
// as those methods build them.
void TF_Nota_Entrada_Detalhe_Novo::leLeiturasDoPost(DataSet& d) {
    const LinhaItem l{d};
    const auto cabecalho = [this](const char* c) -> QVariant {
        const auto* f = MainTable ? MainTable->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->Value() : QVariant();
    };
    const QVariant categoria = cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA"), empresa = cabecalho("CODIGO_EMPRESA");
    const QString cst = l.str("CODIGO_SITUACAO_TRIBUTARIA");
    const QVariant material = l.val("CODIGO_MATERIAL"), unidade = l.val("UNIDADE_ENTRADA"), almoxarifado = l.val("CODIGO_ALMOXARIFADO");
    Sql leitura(LeiturasPostItem_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                       {"CST", cst},
                                       {"CODIGO_MATERIAL", material},
                                       {"UNIDADE", unidade},
                                       {"CODIGO_ALMOXARIFADO", almoxarifado},
                                       {"CODIGO_EMPRESA", empresa}});
    auto& r = leitura.Open();
    const auto inteiro = [&r](const char* n) { return int(r.FieldByName(QString::fromLatin1(n)).AsInteger()); };
    categoriaVerificada_ = CategoriaVerificada{categoria, inteiro("OBJETO_CUSTO_ITEM_NOTA_ENTRADA"), inteiro("IMPORTACAO"), inteiro("RESSARCIMENTO_ST"),
                                               inteiro("NOTA_COMPLEMENTO"), inteiro("NOTA_TRANSFERENCIA_ICMS")};
    // An unknown code is stored too, with the default value, so situacaoVerificada does not query
    // it again.
    SituacaoVerificada s;
    if (inteiro("EXISTE_CST") == 1) s = {true, inteiro("CODIGO_TIPO_REDUCAO"), inteiro("SUBSTITUICAO_TRIBUTARIA")};
    situacoesVerificadas_[cst] = s;
    // A warehouse that is refused is read again by its check, which says why.
    const QString descricao = r.FieldByName(QStringLiteral("DESCRICAO_ALMOXARIFADO")).AsString();
    // The key is the trimmed material, the company and the warehouse: material "123 ", company 1
    // and warehouse 5 give "123|1|5". leLeiturasDoCusto builds it the same way, and the two must
    // stay alike. The factor key below does not trim the material.
    if (inteiro("EXISTE_ALMOXARIFADO") == 1 && inteiro("ALMOXARIFADO_ATIVO") == 1 && !descricao.isEmpty())
        almoxarifadosNoCusto_[material.toString().trimmed() + QLatin1Char('|') + empresa.toString() + QLatin1Char('|') + almoxarifado.toString()] =
            descricao;
    const auto& fator = r.FieldByName(QStringLiteral("FATOR"));
    // A null factor is kept as 0. quantidadeConvertida then returns 0 and BeforePostItemEntrada
    // falls back to QUANTIDADE_CONVERSAO.
    fatoresNoCusto_[material.toString() + QLatin1Char('|') + unidade.toString()] = fator.IsNull() ? Decimal() : fator.AsDecimal();
    // Set last, so a read that throws leaves the flag down and the factors are not taken as read.
    lidoNoPost_ = true;
}

// Fills the factor and warehouse caches for the whole list with one statement. It moves the cursor
// of Q_Item_Entrada and leaves it on the first row, so a caller that needs its position must save
// it. Nothing is cleared first, and entries already cached are kept, since emplace does not
// overwrite.
void TF_Nota_Entrada_Detalhe_Novo::leLeiturasDoCusto() {
    auto& q = *Q_Item_Entrada;
    const auto* campoEmpresa = MainTable ? MainTable->FindField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
    const QVariant empresa = campoEmpresa ? campoEmpresa->Value() : QVariant();
    std::vector<std::pair<QVariant, QVariant>> chaves;  // material and unit, material and warehouse
    QStringList materiais, unidades, almoxarifados;
    // Runs parallel to chaves: the same index in both belongs to the same item.
    std::vector<QVariant> almoxarifadosDasLinhas;
    for (q.First(); !q.Eof(); q.Next()) {
        const LinhaItem l{q};
        // Skipped rows take no position, so N below counts the collected items and not the rows of
        // the list. With material in rows 1 and 3 only, row 3 is N = 2 and is found at chaves[1].
        if (l.nulo("CODIGO_MATERIAL")) continue;
        const QVariant material = l.val("CODIGO_MATERIAL"), unidade = l.val("UNIDADE_ENTRADA"), almoxarifado = l.val("CODIGO_ALMOXARIFADO");
        chaves.emplace_back(material, unidade);
        almoxarifadosDasLinhas.push_back(almoxarifado);
        // The three arrays grow together, empty units and warehouses included, so that one
        // position describes one item in all of them.
        materiais << material.toString();
        unidades << unidade.toString();
        almoxarifados << almoxarifado.toString();
    }
    q.First();
    if (chaves.empty()) return;
    Sql leitura(LeiturasCustoItens_SQL, {{"MATERIAIS", platform::db::ArrayText(materiais)},
                                         {"UNIDADES", platform::db::ArrayText(unidades)},
                                         {"ALMOXARIFADOS", platform::db::ArrayText(almoxarifados)},
                                         {"CODIGO_EMPRESA", empresa}});
    for (auto& r = leitura.Open(); !r.Eof(); r.Next()) {
        const qint64 n = r.FieldByName(QStringLiteral("N")).AsInteger();
        // N starts at 1 while chaves starts at 0. The range test guards the indexing of both
        // vectors.
        if (n < 1 || n > qint64(chaves.size())) continue;
        const auto& [material, unidade] = chaves[size_t(n - 1)];
        const auto& fator = r.FieldByName(QStringLiteral("FATOR"));
        // Items that share a material and unit produce the same key; the first one read stays.
        fatoresNoCusto_.emplace(material.toString() + QLatin1Char('|') + unidade.toString(), fator.IsNull() ? Decimal() : fator.AsDecimal());
        // A warehouse that is refused is read again by its check, which says why.
        const QString descricao = r.FieldByName(QStringLiteral("DESCRICAO_ALMOXARIFADO")).AsString();
        if (r.FieldByName(QStringLiteral("EXISTE_ALMOXARIFADO")).AsInteger() == 1 && r.FieldByName(QStringLiteral("ALMOXARIFADO_ATIVO")).AsInteger() == 1 &&
            !descricao.isEmpty())
            almoxarifadosNoCusto_.emplace(material.toString().trimmed() + QLatin1Char('|') + empresa.toString() + QLatin1Char('|') +
                                              almoxarifadosDasLinhas[size_t(n - 1)].toString(),
                                          descricao);
    }
}

// The quantity in the material's stock unit. A refresh run reads each material and unit's factor
// once (the conversion is the quantity times it) instead of a statement per item.
Decimal TF_Nota_Entrada_Detalhe_Novo::quantidadeConvertida(const QVariant& material, const Decimal& quantidade, const QVariant& unidade) {
    const auto converte = [&](const Decimal& q) {
        return Decimal::fromVariant(Sql(QuantidadeConvertida_SQL, {{"CODIGO_MATERIAL", material}, {"QUANTIDADE", q.toString()}, {"UNIDADE", unidade}}).Value());
    };
    // Outside a refresh run and outside a post the cached factors may be out of date, so the
    // quantity is converted directly by the statement.
    if (!atualizandoCusto_ && !lidoNoPost_) return converte(quantidade);
    const QString chave = material.toString() + QLatin1Char('|') + unidade.toString();
    auto it = fatoresNoCusto_.find(chave);
    // A factor not yet cached is found by converting a quantity of 1. If 1 box converts to 12, the
    // factor is 12 and 3 boxes give 36. This holds only while the conversion stays proportional to
    // the quantity.
    if (it == fatoresNoCusto_.end()) it = fatoresNoCusto_.emplace(chave, converte(Decimal(1))).first;
    return quantidade * it->second;
}

// Remembers one category at a time; asking for another replaces it. The reference points into the
// member, so it must not be kept across a call with a different category or across
// esqueceLeiturasVerificacao.
const TF_Nota_Entrada_Detalhe_Novo::CategoriaVerificada& TF_Nota_Entrada_Detalhe_Novo::categoriaVerificada(const QVariant& categoria) {
    if (categoriaVerificada_ && categoriaVerificada_->categoria == categoria) return *categoriaVerificada_;
    Sql leitura(CategoriaVerificacaoItem_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    auto& c = leitura.Open();
    const auto flag = [&c](const char* n) { return int(c.FieldByName(QString::fromLatin1(n)).AsInteger()); };
    categoriaVerificada_ = CategoriaVerificada{categoria, flag("OBJETO_CUSTO_ITEM_NOTA_ENTRADA"), flag("IMPORTACAO"), flag("RESSARCIMENTO_ST"),
                                               flag("NOTA_COMPLEMENTO"), flag("NOTA_TRANSFERENCIA_ICMS")};
    return *categoriaVerificada_;
}

// Remembers each code asked for, unknown ones included: for those existe tells the caller that no
// row was found. The reference is lost when esqueceLeiturasVerificacao clears the cache.
const TF_Nota_Entrada_Detalhe_Novo::SituacaoVerificada& TF_Nota_Entrada_Detalhe_Novo::situacaoVerificada(const QString& cst) {
    if (auto it = situacoesVerificadas_.find(cst); it != situacoesVerificadas_.end()) return it->second;
    Sql leitura(SituacaoTributariaItem_SQL, {{"CST", cst}});
    auto& s = leitura.Open();
    SituacaoVerificada v;
    if (!s.IsEmpty())
        v = {true, int(s.FieldByName(QStringLiteral("CODIGO_TIPO_REDUCAO")).AsInteger()),
             int(s.FieldByName(QStringLiteral("SUBSTITUICAO_TRIBUTARIA")).AsInteger())};
    return situacoesVerificadas_.emplace(cst, v).first->second;
}

// Runs from cheap exits through the single read to the rules, and mixes refusals with writes to
// the row. A refusal late in the sequence does not undo columns written earlier; they stay in the
// row being edited and are worked out again at the next post. Moving a rule can change which
// values it sees, since Valor_Unitario and BeforePostItemEntrada run in the middle.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(DataSet& d) {
    const LinhaItem l{d};
    // Lowered at the start of each post, because a post refused after raising the flag would
    // otherwise leave it up for a later, unrelated row.
    gerarBemAposGravar_ = false;
    // A post outside a refresh run reads its category and tax code afresh.
    if (!atualizandoCusto_) esqueceLeiturasVerificacao();
    // Stands before the early exits, so ticked rows and rows without material receive the default
    // as well.
    if (l.str("UTILIZACAO").isEmpty()) l.poe("UTILIZACAO", QStringLiteral("C"));
    // A tick, a mass selection or a row without material is no item to check.
    if (auto* tick = l.campo("SELECIONADO"); tick && !tick->IsNull() && tick->Value() != tick->OldValue()) return;
    if (vSelecao || l.nulo("CODIGO_MATERIAL")) return;
    auto* item = telaDoItemVerificado(d);
    // Lowers the flag on every way out, including aborts and exceptions. Left up, it would make
    // quantidadeConvertida trust cached factors outside the post. It is declared before the read
    // that raises the flag.
    const rtl::ScopeExit fimDoPost{[this] { lidoNoPost_ = false; }};
    if (!atualizandoCusto_) leLeiturasDoPost(d);
    const auto cabecalho = [this](const char* c) -> QVariant {
        const auto* f = MainTable ? MainTable->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->Value() : QVariant();
    };
    // Taken as a copy, because the reference returned points into a cache that later calls may
    // replace.
    const CategoriaVerificada categoria = categoriaVerificada(cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA"));
    // Refused only when one of the three settings applies and the note is neither a complement nor
    // an ICMS transfer. Quantity 0 with Estoque 1 is refused, but passes when the category has
    // NOTA_COMPLEMENTO 1.
    if (l.dec("QUANTIDADE_UND") <= Decimal() && (Estoque != 0 || obriga_ordem_compra != 0 || contrato_despesa != 0) &&
        categoria.notaComplemento == 0 && categoria.notaTransferencia == 0)
        recusaItem(textoVerificacao("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de conversão(Cadastro do "
                     "Material) da unidade de medida informada!"),
               MsgDlgType::mtError, true, "QUANTIDADE_CONVERSAO");
    // The CFOP, credit and CST checks are the item screen's; the deferral is within 0 and 100 %.
    if (cabecalho("CODIGO_PAIS").toInt() == 55) {
        if (item && !item->ValidaImpostosItem(velmo::ImportacaoXMLEmAndamento)) rtl::Abort();
        const Decimal diferido = l.dec("ICMS_DIFERIDO");
        // Both limits are themselves accepted: 0 and 100 pass, 100.01 and -0.01 do not. At most
        // one of the pairs can be true. The refusal is written out here because it uses a titled
        // MessageBox instead of the dialog of recusaItem.
        for (const auto& [fora, mensagem] :
             {std::pair{diferido > Decimal(100), "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
              std::pair{diferido < Decimal(), "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"}}) {
            if (!fora) continue;
            if (velmo::ImportacaoXMLEmAndamento) throw rtl::Exception(textoVerificacao(kImportacaoInconsistente));
            MessageBox(textoVerificacao(mensagem), textoVerificacao("Atenção"), MB_OK | MB_ICONSTOP);
            rtl::Abort();
        }
    }
    // No message is shown here on failure, only the abort. The same goes for ValidaImpostosItem
    // above and validaDadosImportacao below.
    if (item && !item->validaSomaParcelaCIAPBem()) rtl::Abort();
    // A new asset item's rows are generated once the item row is written (after the post).
    if (d.State() == DataSetState::Edit && item) item->atualizaDadosBemPatrimonio();
    if (d.State() == DataSetState::Insert && item && item->controle_patrimonial == 1) gerarBemAposGravar_ = true;
    // Trimmed and upper-cased before comparing, so "ex " is refused too.
    if (l.str("UF_DESEMBARACO").toUpper() == QLatin1String("EX"))
        recusaItem(textoVerificacao("UF do desembaraço deve ser diferente de EX!"), MsgDlgType::mtWarning, true, "UF_DESEMBARACO");
    if (item) {
        // Must stay ahead of the test for a negative VALOR_UNITARIO below, which judges the column
        // as it stands after this call.
        item->Valor_Unitario(item);
        item->verifica_situacao(l.str("CODIGO_SITUACAO_TRIBUTARIA"), l.str("SITUACAO_TRIBUTARIA_IPI"), l.str("SITUACAO_TRIBUTARIA_PIS"));
    }
    // Only a false result stops the post. Verifica_RateioItem returns true for a difference in
    // value that it has merely warned about.
    if ((categoria.objetoCusto == 1 || l.num("APLICACAO_DIRETA") == 1) && !Verifica_RateioItem()) rtl::Abort();
    if (l.nulo("CODIGO_AGREGADO")) {
        l.poe("DESC_AGREGADO", QString());
        l.poe("ID_AGREGADO", QVariant());
    } else {
        Sql leitura(BemPorCodigo_SQL, {{"CODIGO_BEM", l.val("CODIGO_AGREGADO")}});
        auto& b = leitura.Open();
        // A code that finds no asset leaves DESC_AGREGADO and ID_AGREGADO as they were; only an
        // empty code clears them.
        if (!b.IsEmpty()) {
            l.poe("DESC_AGREGADO", b.FieldByName(QStringLiteral("DESCRICAO")).Value());
            l.poe("ID_AGREGADO", b.FieldByName(QStringLiteral("ID_BEM")).Value());
        }
    }
    if (categoria.importacao == 1 && item && !item->validaDadosImportacao()) rtl::Abort();
    if (l.dec("VALOR_UNITARIO") < Decimal())
        recusaItem(textoVerificacao("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está maior que "
                     "o Total de Produtos/Serviços!"),
               MsgDlgType::mtWarning, true);
    // Works on Q_Item_Entrada, not on a parameter, and may itself refuse the post. The rules below
    // see the quantities and tax columns as it leaves them.
    BeforePostItemEntrada();
    // Reset for each item, since it is a member and the box-count rule below reads it. Without an
    // occurrence report it stays 0.
    quebraPeso = 0;
    if (solicita_boletim_ocorrencia == 1) {
        Sql leitura(QuebraPesoBoletimItem_SQL,
                    {{"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}, {"CODIGO_MATERIAL", l.val("CODIGO_MATERIAL")}});
        auto& b = leitura.Open();
        if (b.IsEmpty()) recusaItem(textoVerificacao("O Material deverá pertencer ao Boletim de Ocorrência selecionado! "), MsgDlgType::mtError, true);
        quebraPeso = int(b.FieldByName(QStringLiteral("QUEBRA_PESO")).AsInteger());
    }
    // An item that generates no CIAP has its original value zeroed. For operations A and R the
    // original is copied from the base; for T it must have been typed, and the tests below apply.
    if (l.num("GERAR_CIAP_BEM") != 1) {
        l.poe("VALOR_ORIGINAL_CIAP_BEM", 0);
    } else if (item && item->controle_patrimonial == 1) {
        const QString operacao = item->vOperacaoControlePatrimonial.trimmed().toUpper();
        if (operacao == QLatin1String("A") || operacao == QLatin1String("R")) {
            l.poe("VALOR_ORIGINAL_CIAP_BEM", l.val("VALOR_BASE_CIAP_BEM"));
        } else if (operacao == QLatin1String("T")) {
            if (l.dec("VALOR_ORIGINAL_CIAP_BEM").isZero()) recusaItem(textoVerificacao("Por Favor Informe o Valor Original do CIAP!"), MsgDlgType::mtError, true);
            // With 47 instalments, a base of 1000 and an original of 1000 the item is refused,
            // while an original of 1200 passes. From 48 instalments on, the two values are not
            // compared.
            if (l.num("NUMERO_PARCELA_CIAP_BEM") < 48 && l.dec("VALOR_BASE_CIAP_BEM") >= l.dec("VALOR_ORIGINAL_CIAP_BEM")) {
                // Written before the refusal, because recusaItem does not return. Posting again
                // without typing a new value then meets the zero test above.
                l.poe("VALOR_ORIGINAL_CIAP_BEM", 0);
                recusaItem(textoVerificacao("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que 48. "
                             "Por Favor Verifique!"),
                       MsgDlgType::mtError, true);
            }
        }
    }
    // Tests for null, not for zero: a rate or value typed as 0 satisfies the rule. The message
    // appears during an import as well.
    if (l.num("IMPRIME_OBS_LIVROS") == 1)
        for (const char* c : {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                              "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
            if (l.nulo(c))
                recusaItem(textoVerificacao("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota "
                             "do fornecedor!"),
                       MsgDlgType::mtError, false);
    if (quebraPeso == 0 && utilizaQuantidadeCaixa == 1) {
        const bool exigida =
            vInformarQtdeAuxMovEstoque != 1 ||
            Sql(BoletimEmbarqueSolto_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}}).Value().toLongLong() > 0;
        if (exigida && l.dec("QUANTIDADE_CAIXA") <= Decimal())
            recusaItem(solicita_boletim_ocorrencia == 1
                       ? textoVerificacao("Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução informado neste "
                               "Item do B.O. não estiver configurado como Quebra de Peso! ")
                       : textoVerificacao("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"),
                   MsgDlgType::mtError, false, "QUANTIDADE_CAIXA");
    }
    // The result doubles as verdict and value: empty means refused, otherwise it is the name to
    // store.
    const QString almoxarifado = ValidaAlmoxarifado(l.val("CODIGO_MATERIAL"), cabecalho("CODIGO_EMPRESA"), l.val("CODIGO_ALMOXARIFADO"));
    if (almoxarifado.isEmpty()) rtl::Abort();
    l.poe("NOME_ALMOXARIFADO", almoxarifado);
    const int intermediador = l.num("IMPORT_TIPO_INTERMEDIADOR");
    if ((intermediador == 2 || intermediador == 3) && l.nulo("IMPORT_ID_ENTIDADE_INTER"))
        recusaItem(textoVerificacao("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!"), MsgDlgType::mtWarning, false,
               "IMPORT_ID_ENTIDADE_INTER");
    if (vRealizaApontamentoRetornoNotaRemessa == 1) {
        if (l.dec("SEQUENCIAL_NOTA_SAIDA").isZero())
            recusaItem(textoVerificacao("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota de "
                         "Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!"),
                   MsgDlgType::mtError, false, "NOTA_REMESSA");
    } else {
        // The link to an outgoing note is kept only while this setting is 1, so a value left from
        // before is cleared.
        l.poe("SEQUENCIAL_NOTA_SAIDA", QVariant());
    }
    // A CFOP changed with the operation left as it was takes the CFOP's operation.
    if (auto* cfop = l.campo("CODIGO_NATUREZA_OPERACAO")) {
        auto* operacao = l.campo("OPERACAO_ST_DIEF");
        const auto ou0 = [](const QVariant& v) { return v.isNull() ? Decimal() : Decimal::fromVariant(v); };
        // The operation is a code: compared as its text, empty as "0".
        const auto codigo = [](const QVariant& v) {
            const QString t = v.isNull() ? QString() : v.toString().trimmed();
            return t.isEmpty() ? QStringLiteral("0") : t;
        };
        if (operacao && ou0(cfop->OldValue()) != ou0(cfop->Value()) && codigo(operacao->OldValue()) == codigo(operacao->Value()))
            operacao->SetValue(velmo::RetornaOperacaoStDief(QStringLiteral("'DE','FE'"), cfop->IsNull() ? 0 : cfop->AsInteger(),
                                                            l.dec("VALOR_ICMS_ST") + l.dec("VALOR_ICMS_ST_RETIDO")));
    }
    if (!l.nulo("CODIGO_SITUACAO_TRIBUTARIA")) {
        // Normally answered from the cache that BeforePostItemEntrada also used. An existing code
        // whose reduction type is above 0 then requires a REDUCAO_ICMS other than zero.
        const SituacaoVerificada& s = situacaoVerificada(l.str("CODIGO_SITUACAO_TRIBUTARIA"));
        if (!s.existe) recusaItem(textoVerificacao("Código Situação Tributária ICMS inválido!"), MsgDlgType::mtError, true);
        if (s.tipoReducao > 0 && l.dec("REDUCAO_ICMS").isZero())
            recusaItem(textoVerificacao("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução."),
                   MsgDlgType::mtError, true, "REDUCAO_ICMS");
    }
    // Applies only with form D and a positive differential. An internal rate that is empty reads
    // as 0 and is refused.
    if (cabecalho("FORMA_CALCULO_DIFAL").toString().trimmed() == QLatin1String("D") && l.dec("DIFERENCIAL_ALIQUOTA") > Decimal() &&
        l.dec("ALIQUOTA_ICMS_INTERNO") <= Decimal())
        recusaItem(textoVerificacao("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota."),
               MsgDlgType::mtError, true, "ALIQUOTA_ICMS_INTERNO");
}

// Brings the row's derived columns into line before it is written: stock quantity, brand and model
// ids, asset columns, substitution tax, and PIS and COFINS. Q_Item_EntradaBeforePost calls it
// after the sign of the unit cost is checked, with the caches already filled.
void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada() {
    auto& d = *Q_Item_Entrada;
    const LinhaItem l{d};
    auto* item = telaDoItemVerificado(d);
    const Decimal convertida = quantidadeConvertida(l.val("CODIGO_MATERIAL"), l.dec("QUANTIDADE_UND"), l.val("UNIDADE_ENTRADA"));
    if (auto* quantidade = l.campo("QUANTIDADE")) {
        // A conversion of 36 is stored as it is. A result of 0, as from a null factor, stores
        // QUANTIDADE_CONVERSAO instead, so a missing factor does not wipe the stock quantity.
        if (convertida > Decimal()) quantidade->SetAsDecimal(convertida);
        else quantidade->SetValue(l.val("QUANTIDADE_CONVERSAO"));
    }
    // The lots of a stored item add up to its quantity.
    if (l.str("UTILIZA_LOTE_VALIDADE") == QLatin1String("S") && d.State() == DataSetState::Edit && !(item && item->ClickAdiciona)) {
        const Decimal lotes =
            Decimal::fromVariant(Sql(TotalLoteItem_SQL, {{"SEQUENCIAL_ITEM_ENTRADA", l.val("SEQUENCIAL_ITEM_ENTRADA")}}).Value());
        // Compares the lots with QUANTIDADE_UND, the quantity before conversion, not with the
        // QUANTIDADE just written.
        if (l.dec("QUANTIDADE_UND") != lotes) {
            if (!velmo::ImportacaoXMLEmAndamento) {
                MessageDlg(textoVerificacao("Quantidade da Nota divergente da Quantidade do Lote!"), MsgDlgType::mtError, mbOK);
                rtl::Abort();
            }
            // During an import the difference does not refuse the item: it is logged and the post
            // goes on. The protocol is 0 when the Multi CTe query is closed or holds none.
            if (modulo_) {
                const auto* protocolo = modulo_->Q_MultiCTE->Active() ? modulo_->Q_MultiCTE->FindField(QStringLiteral("PROTOCOLO_INTEGRACAO")) : nullptr;
                modulo_->GravaLogErroMultiCTE(protocolo && !protocolo->IsNull() ? protocolo->AsInteger() : 0, textoVerificacao(kImportacaoInconsistente));
            }
        }
    }
    if (!l.nulo("CODIGO_MARCA_BEM"))
        l.poe("ID_MARCA_BEM", velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.MARCA_BEM"), QStringLiteral("ID_MARCA_BEM"),
                                                       QStringLiteral("CODIGO_MARCA_BEM"), QString(), l.val("CODIGO_MARCA_BEM")));
    // Must follow the brand lookup, because the model is searched within the ID_MARCA_BEM that
    // step has just written. In the other order, a changed brand would be searched under its
    // former id.
    if (!l.nulo("CODIGO_MODELO_BEM"))
        l.poe("ID_MODELO_BEM",
              velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.MODELO_BEM"), QStringLiteral("ID_MODELO_BEM"), QStringLiteral("CODIGO_MODELO_BEM"),
                                       QStringLiteral("ID_MARCA_BEM = CAST(:ID_MARCA_BEM AS numeric)"), l.val("CODIGO_MODELO_BEM"),
                                       {{QStringLiteral("ID_MARCA_BEM"), l.val("ID_MARCA_BEM")}}));
    if (item && item->controle_patrimonial == 1) {
        const bool semBem = l.str("CODIGO_BEM").isEmpty();
        // The controls are found by object name and skipped when absent. They stay open only while
        // the item has no asset code.
        if (auto* e = item->findChild<QWidget*>(QStringLiteral("DBEdit29"))) {
            e->setEnabled(semBem);
            SetColor(e, semBem ? clWindow() : clMenu());
        }
        if (auto* b = item->findChild<QWidget*>(QStringLiteral("SpeedButton8"))) b->setEnabled(semBem);
        if (!l.nulo("ID_CATEGORIA_BEM"))
            l.poe("CALCULAR_DEPRECIACAO", velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.CATEGORIA"), QStringLiteral("calcular_depreciacao"),
                                                                   QStringLiteral("id_categoria"), QString(), l.val("ID_CATEGORIA_BEM")));
        // An empty GERAR_CIAP_BEM reads as 0, so it clears the base as well.
        if (l.num("GERAR_CIAP_BEM") == 0) l.poe("VALOR_BASE_CIAP_BEM", 0);
    }
    // The substitution tax of the item, unless the category refunds it.
    const QVariant categoriaNota = MainTable ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value() : QVariant();
    if (categoriaVerificada(categoriaNota).ressarcimentoSt == 0) {
        const SituacaoVerificada& s = situacaoVerificada(l.str("CODIGO_SITUACAO_TRIBUTARIA"));
        // An unknown code counts here as having no substitution tax. A filled one that does not
        // exist is refused by Q_Item_EntradaBeforePost after this method returns.
        const bool comSt = s.existe && s.substituicao == 1;
        const auto falta = [](const QString& m, const char* coluna) { recusaItem(m, MsgDlgType::mtError, false, coluna); };
        if (comSt) {
            if (l.semValor("BASE_CALCULO_ICMS_ST")) falta(textoVerificacao("Informe Base Calculo ICMS ST "), "BASE_CALCULO_ICMS_ST");
            if (l.semValor("ALIQUOTA_ICMS_ST")) falta(textoVerificacao("Informe Aliquota ICMS ST "), "ALIQUOTA_ICMS_ST");
            if (l.semValor("VALOR_ICMS_ST")) falta(textoVerificacao("Informe Valor ICMS ST "), "VALOR_ICMS_ST");
            // With substitution tax due on the item, the format, base and rates of the withheld
            // tax no longer apply and are cleared, but only after the three required values have
            // passed.
            l.poe("FORMATO_ICMS_ST_RETIDO", QVariant());
            for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"}) l.poe(c, 0);
        } else {
            for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) l.poe(c, 0);
            const int formato = l.num("FORMATO_ICMS_ST_RETIDO");
            // Has to come before the next test: under format 2 a typed ST value is dropped rather
            // than refused. An ST value of 50 with no format is refused; under format 1 it is kept
            // and VALOR_ICMS_ST_RETIDO is required; under format 2 it becomes 0, and the withheld
            // base, rate and value are all required.
            if (formato == 2 || l.nulo("VALOR_ICMS_ST")) l.poe("VALOR_ICMS_ST", 0);
            if (l.dec("VALOR_ICMS_ST") > Decimal() && formato != 1 && formato != 2)
                falta(textoVerificacao("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!"),
                      "FORMATO_ICMS_ST_RETIDO");
            if (formato == 2 && (l.semValor("BASE_CALCULO_ICMS_ST_RETIDO") || l.semValor("ALIQUOTA_ICMS_ST_RETIDO")))
                falta(textoVerificacao("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é "
                            "Obrigatório Informar Base de Calculo, Aliquota e Valor!"),
                      "FORMATO_ICMS_ST_RETIDO");
            if ((formato == 1 || formato == 2) && l.semValor("VALOR_ICMS_ST_RETIDO"))
                falta(textoVerificacao("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS ST!"),
                      "FORMATO_ICMS_ST_RETIDO");
        }
    }
    // COFINS follows PIS: whatever stood in the column is overwritten at each checked post.
    l.poe("SITUACAO_TRIBUTARIA_COFINS", l.val("SITUACAO_TRIBUTARIA_PIS"));
    // The credit rates by the CFOP's observation rates, 0 for a tax not credited.
    if (F_Nota_Entrada_Detalhe_Item_Novo.Assigned()) {
        auto& tela = *F_Nota_Entrada_Detalhe_Item_Novo;
        for (const auto& [coluna, credita, imposto] : {std::tuple{"ALIQUOTA_PIS", "CREDITA_PIS", 3}, {"ALIQUOTA_COFINS", "CREDITA_COFINS", 4}})
            if (auto* f = l.campo(coluna)) {
                // The lookup gives a fraction and the column holds a percentage: 0.0165 is stored
                // as 1.65.
                if (l.num(credita) == 1) f->SetAsDecimal(tela.BuscaAliquotaPisCofins(l.d, imposto) * Decimal(100));
                else f->SetValue(0);
            }
    } else {
        // With no item screen the rates come from the row's own percentage columns, and
        // CREDITA_PIS and CREDITA_COFINS are not consulted.
        l.poe("ALIQUOTA_PIS", l.val("ALIQUOTA_PERCENTUAL_PIS"));
        l.poe("ALIQUOTA_COFINS", l.val("ALIQUOTA_PERCENTUAL_COFINS"));
    }
    // Once the note shows a separate ICMS value, the COFINS base is left as it is instead of
    // copying the PIS base.
    if (l.dec("VALOR_ICMS_DESTACADO_NFE").isZero()) l.poe("BASE_CALCULO_COFINS", l.val("BASE_CALCULO_PIS"));
}

// Compares the item's value, then its service-order quantity, with what was apportioned. False
// makes the caller abort; true lets the post continue, even after a warning. Totals that differ
// normally only warn, while a difference in service-order quantity blocks.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
    const LinhaItem l{*Q_Item_Entrada};
    const auto cabecalho = [this](const char* c) {
        const auto* f = MainTable ? MainTable->FindField(QString::fromLatin1(c)) : nullptr;
        return f && !f->IsNull() ? f->AsDecimal() : Decimal();
    };
    Sql leitura(RateioItemComOS_SQL, {{"SEQUENCIAL_ITEM_ENTRADA", l.val("SEQUENCIAL_ITEM_ENTRADA")},
                                      {"SEQUENCIAL_NOTA_ENTRADA", l.val("SEQUENCIAL_NOTA_ENTRADA")},
                                      {"CODIGO_MATERIAL", l.val("CODIGO_MATERIAL")},
                                      {"CODIGO_ALMOXARIFADO", l.val("CODIGO_ALMOXARIFADO")}});
    auto& r = leitura.Open();
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    const QString textoRateio = rtl::FormatFloat(mascara, r.FieldByName(QStringLiteral("TOTAL")).AsDecimal());
    const QString quebra = QStringLiteral("\r\n");
    // With no merchandise value there is nothing to share, so apportionment lines that exist earn
    // a warning and the order check is skipped.
    if (l.dec("VALOR_MERCADORIA").isZero()) {
        if (r.FieldByName(QStringLiteral("LINHAS")).AsInteger() > 0)
            MessageDlg(textoVerificacao("O total do rateio custo ( ") + textoRateio + textoVerificacao(" ) não confere com o ") + quebra + textoVerificacao("valor da nota ( 0,00 ) !"),
                       MsgDlgType::mtWarning, mbOK);
        return true;
    }
    // The item's value as the apportionment shares it, compared as the clerk reads it.
    Decimal base = l.dec("VALOR_TOTAL");
    // The item's share of the note's discount is taken off only when the header has a positive
    // discount and a positive total of products and services.
    if (!(cabecalho("DESCONTOS") <= Decimal() || cabecalho("TOTAL_PRODUTOS") + cabecalho("VALOR_SERVICO") <= Decimal()))
        base = base - l.dec("DESCONTO_NOTA");
    // With a total of 1000, a note discount of 30, freight of 50 and expenses of 20, the value is
    // 1040. Withheld ST of 15 makes it 1055, but only when the item has no ST value of its own.
    Decimal valorItem = l.dec("VALOR_FRETE") + base + l.dec("DESPESAS_ACESSORIAS");
    if (l.dec("VALOR_ICMS_ST") <= Decimal()) valorItem = valorItem + l.dec("VALOR_ICMS_ST_RETIDO");
    // A zero VALOR_TOTAL gives an empty text, which cannot equal a formatted total, so such an
    // item takes the mismatch path even if nothing was apportioned.
    const QString textoItem = l.dec("VALOR_TOTAL").isZero() ? QString() : rtl::FormatFloat(mascara, valorItem);
    // Comparing the formatted texts ignores differences beyond two decimals: 10.001 and 10.004
    // count as equal.
    if (textoItem != textoRateio) {
        // Here the post is blocked without a message: the older import screen is showing and the
        // note was not generated from XML.
        if (telaImportacaoAntigaVisivel() && !velmo::NotaGeradaPorXML) return false;
        MessageDlg(textoVerificacao("O total do rateio custo ( ") + textoRateio + textoVerificacao(" ) não confere com o ") + quebra + textoVerificacao("valor da nota ( ") +
                       textoItem + textoVerificacao(" ) !"),
                   MsgDlgType::mtWarning, mbOK);
        return true;
    }
    const Decimal ordens = r.FieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO")).AsDecimal();
    const auto* situacao = MainTable ? MainTable->FindField(QStringLiteral("SITUACAO")) : nullptr;
    // Reached only when the values agree. The quantities must match when the header demands
    // service orders and its SITUACAO is not F: an item of 5 with orders for 4 is blocked.
    if (l.dec("QUANTIDADE_CONVERSAO") != ordens && cabecalho("EXIGE_OS_MNT_APLICACAO_DIRETA") == Decimal(1) &&
        !(situacao && situacao->AsString().trimmed() == QLatin1String("F"))) {
        MessageDlg(textoVerificacao("A quantidade ( ") + rtl::FloatToStr(ordens) + textoVerificacao(" ) da ordem de serviço na distribuição não confere com a ") + quebra +
                       textoVerificacao("quantidade do item ( ") + rtl::FloatToStr(l.dec("QUANTIDADE_CONVERSAO")) + textoVerificacao(" ) ! Por Favor verifique!"),
                   MsgDlgType::mtError, mbOK);
        return false;
    }
    return true;
}

}  // namespace purchase
