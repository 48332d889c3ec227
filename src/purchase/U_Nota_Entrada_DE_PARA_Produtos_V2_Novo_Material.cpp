// The import screen's rows completed from their material (name, units and factor, quantities,
// stock location, direct application) and the purchase orders of the document merged into the
// order memo.
#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

Field& Campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

}  // namespace

// Reads the codes not yet in materiais_ with a single query, so a pass over many rows can fill the
// cache ahead of time. Empty and already known codes are left out.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaMateriais(const QStringList& codigos) {
    QStringList faltam;
    for (const QString& c : codigos)
        if (!c.isEmpty() && !materiais_.count(c)) faltam << c;
    faltam.removeDuplicates();
    if (faltam.isEmpty()) return;
    // The empty entry is made before the query: a code that brings no row keeps it, and so is
    // remembered as refused instead of being asked for again.
    for (const QString& c : faltam) materiais_[c].reset();
    Sql consulta(Q_MaterialImportacao_SQL, {{"MATERIAIS", platform::db::ArrayText(faltam)}, {"CODIGO_EMPRESA", CodigoEmpresa}});
    Query& q = consulta.Open();
    for (; !q.Eof(); q.Next()) {
        // One material may come on several rows, one per conversion unit. The first fills its
        // data; each row with a unit adds that unit's factor and whether the unit is registered.
        auto& m = materiais_[q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString()];
        if (!m) {
            m.emplace();
            m->nome = q.FieldByName(QStringLiteral("NOME")).AsString();
            m->unidade = q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString();
            m->aplicacaoDireta = int(q.FieldByName(QStringLiteral("APLICACAO_DIRETA")).AsInteger());
            m->almoxarifado = q.FieldByName(QStringLiteral("ALMOXARIFADO")).Value();
            m->almoxarifadoProprio = q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value();
        }
        if (!q.FieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO")).IsNull())
            m->conversoes[q.FieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO")).AsString()] = {
                q.FieldByName(QStringLiteral("FATOR_CONVERSAO")).Value(), q.FieldByName(QStringLiteral("UNIDADE_CADASTRADA")).AsBoolean()};
    }
}

// Gives nothing for a material the query does not return. An entry found in the cache may itself
// be empty, which is the same answer, already known.
std::optional<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DadosMaterial> TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::dadosMaterial(
    const QString& codigo) {
    if (const auto i = materiais_.find(codigo); i != materiais_.end()) return i->second;
    carregaMateriais({codigo});
    // A copy, since the entry may be erased before the return.
    std::optional<DadosMaterial> m = materiais_[codigo];
    // Outside a pass over the rows the material is read as it is now, every time.
    if (lotes_ == 0) materiais_.erase(codigo);
    return m;
}

// Answers from the cache only when the material is loaded there; one that is absent or remembered
// as refused goes to the database. The unit is compared as given, without the upper-casing done
// elsewhere.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::materialConverteUnidade(const QString& material, const QString& unidade) {
    if (const auto i = materiais_.find(material); i != materiais_.end() && i->second) return i->second->conversoes.count(unidade) > 0;
    return !Sql(Q_FatorConversaoV2_SQL, {{"CODIGO_MATERIAL", material}, {"UNIDADE", unidade}}).Open().Eof();
}

// Closes one pass opened by ++lotes_; each increment needs exactly one call. Passes nest: with
// lotes_ at 2 the inner end leaves 1 and keeps both caches, and only the outermost end empties
// them.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::fimLote() {
    if (--lotes_ > 0) return;
    materiais_.clear();
    consultas_.clear();
}

// Inside a pass the answer is kept per SQL text and parameter values, so it must not be used there
// for a value the pass itself changes. Outside a pass the query runs each time.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::consultaValor(const char* sql, const platform::db::Params& valores) {
    if (lotes_ == 0) return Sql(sql, valores).Value();
    // A text always names the same parameters: its values alone tell its answers apart.
    QString chave;
    for (int i = 0; i < valores.count(); ++i) {
        // The separator keeps value lists apart: "1", "23" and "12", "3" would otherwise both give
        // "123".
        if (i) chave += u'\x1f';
        chave += valores[i].value().toString();
    }
    auto& doTexto = consultas_[sql];
    const auto i = doTexto.find(chave);
    if (i != doTexto.end()) return i->second;
    return doTexto.emplace(chave, Sql(sql, valores).Value()).first->second;
}

// Shortcut for statements with a single parameter. The key consultaValor builds from one value is
// that value alone, with no separator, so the code can be looked up directly before any parameter
// list is made. The two must keep the same key form.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::consultaCodigo(const char* sql, const char* parametro, const QString& codigo) {
    if (lotes_ > 0)
        if (const auto t = consultas_.find(sql); t != consultas_.end())
            if (const auto i = t->second.find(codigo); i != t->second.end()) return i->second;
    return consultaValor(sql, {{parametro, codigo}});
}

QStringList TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ordensDoMemo() const {
    QStringList ordens;
    for (const QString& l : Memo_OrdemCompra->Lines())
        if (!l.trimmed().isEmpty()) ordens << l.trimmed();
    return ordens;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::rxmDataProdutoChange() {
    auto& d = *RxMemoryData;
    if (Campo(d, "ProdutoPara").AsString().isEmpty()) return;
    // The material is read once for the whole completion of the row.
    ++lotes_;
    // Runs on every way out, an exception included, so lotes_ cannot stay raised and leave stale
    // materials in the cache.
    rtl::ScopeExit esquece([this] {
        fimLote();
    });
    completaLinha(false);
}

// One row from its material; false when the material is missing or blocked (the row lost it).
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::completaLinha(bool todas) {
    auto& d = *RxMemoryData;
    const QString codigo = Campo(d, "ProdutoPara").AsString();
    const std::optional<DadosMaterial> m = dadosMaterial(codigo);
    if (!m) {
        materialRecusado();
        // Over the whole grid the row may only be browsed, so it is put in edit before its fields
        // are cleared.
        if (todas && !d.Editing()) d.Edit();
        Campo(d, "ProdutoPara").Clear();
        Campo(d, "DescricaoProdutoPara").Clear();
        return false;
    }
    const DadosMaterial dados = *m;
    if (!d.Editing()) d.Edit();
    Campo(d, "DescricaoProdutoPara").SetValue(dados.nome);
    Campo(d, "UnidadeEstoque").SetValue(dados.unidade);
    // The document's unit is the material's unit when the material arrives in it.
    const QString unidadeDocumento =
        geracao_.unidadeEmMaiusculas ? Campo(d, "UnidadeMedida").AsString().toUpper() : Campo(d, "UnidadeMedida").AsString();
    const auto conv = dados.conversoes.find(unidadeDocumento);
    // The unit must be known and also flagged as registered. With material unit UN and document
    // unit CX, a registered CX gives CX; one present without the flag gives UN.
    const bool chegaNela = !unidadeDocumento.isEmpty() && conv != dados.conversoes.end() && conv->second.second;
    Campo(d, "UnidadeMaterial").SetValue(chegaNela ? unidadeDocumento : dados.unidade);
    if (!Campo(d, "UnidadeMaterial").AsString().isEmpty()) AtualizaFatorConversao(codigo, Campo(d, "UnidadeMaterial").AsString());

    // Comes before ordemCompraDireta is read, as that value picks the statement and the fallback
    // below.
    verificaOrdemCompraDireta();
    QVariant almoxarifado = dados.almoxarifado;
    int aplicacao = dados.aplicacaoDireta;
    if (const QStringList ordens = ordensDoMemo(); !ordens.isEmpty()) {
        platform::db::Params valores{{"MATERIAL", codigo}, {"ORDENS", platform::db::ArrayText(ordens)}};
        // Only the direct order's statement is given the company.
        if (ordemCompraDireta == 1) valores.add(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
        Sql consulta(ordemCompraDireta == 1 ? Q_AplicacaoOrdemDireta_SQL : Q_AplicacaoOrdemSolicitacao_SQL, valores);
        Query& q = consulta.Open();
        if (!q.Eof()) {
            aplicacao = int(q.FieldByName(QStringLiteral("APLICACAO_DIRETA")).AsInteger());
            almoxarifado = q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value();
        } else if (ordemCompraDireta == 1) {
            // With direct orders, a material on none of them gets no direct application and no
            // stock location, whatever its own register says.
            aplicacao = 0;
            almoxarifado = QVariant();
        } else {
            // Not on the orders: as the material itself says.
            almoxarifado = dados.almoxarifadoProprio;
        }
    }
    // AtualizaFatorConversao above posts the row when it finds a factor, so it may need to be put
    // in edit again.
    if (!d.Editing()) d.Edit();
    Campo(d, "CodigoAlmoxarifado").SetValue(almoxarifado);
    Campo(d, "AplicacaoDireta").SetValue(aplicacao);
    d.Post();
    // The document's own unit last: a factor registered for it is the one that stays.
    AtualizaFatorConversao(codigo, unidadeDocumento);
    return true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::materialRecusado() {
    MessageBox(nNF + QStringLiteral(" - Material não existe ou está bloqueado!"), QStringLiteral("Material"), MB_OK | MB_ICONINFORMATION);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaProdutosGrade() {
    auto& d = *RxMemoryData;
    if (d.IsEmpty() || Campo(d, "ProdutoPara").AsString().isEmpty()) return;
    if (d.Editing()) d.Post();
    const int atual = d.RecNo();
    QStringList materiais;
    for (d.First(); !d.Eof(); d.Next()) materiais << Campo(d, "ProdutoPara").AsString();
    // The pass opens before the materials are loaded and lasts until the method ends, so every row
    // below is completed from that one read.
    ++lotes_;
    rtl::ScopeExit esquece([this] {
        fimLote();
    });
    carregaMateriais(materiais);
    {
        platform::db::ControlsOff quieto(d);
        for (d.First(); !d.Eof(); d.Next()) {
            if (Campo(d, "ProdutoPara").AsString().isEmpty()) continue;
            const int linha = d.RecNo();
            if (!completaLinha(true)) {
                // A refused row was left in edit with its material cleared; it is posted before
                // moving on.
                if (d.Editing()) d.Post();
                d.SetRecNo(linha);
                continue;
            }
            // Completing a row posts it, so the position is restored before its fields are read
            // and before the loop steps to the next one.
            d.SetRecNo(linha);
            if (Campo(d, "AplicacaoDireta").AsInteger() == 1 && !RxMemoryOrdemCompra->IsEmpty())
                distribuiCustoOrdemCompra(Campo(d, "ProdutoPara").AsString());
        }
    }
    d.SetRecNo(atual);
}

// Sets the row's factor only when the unit is found for the material; otherwise the factor already
// there stays. That is why completaLinha can call it twice, first with the material's unit and
// then with the document's: the second call wins only if it finds something.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaFatorConversao(const QString& CodigoMaterial, const QString& unidade) {
    const QString UnidadeDANFE = geracao_.unidadeEmMaiusculas ? unidade.toUpper() : unidade;
    if (CodigoMaterial.isEmpty() || UnidadeDANFE.isEmpty()) return;
    QVariant fator;
    bool achou = false;
    if (const auto i = materiais_.find(CodigoMaterial); i != materiais_.end() && i->second) {
        const auto c = i->second->conversoes.find(UnidadeDANFE);
        achou = c != i->second->conversoes.end();
        if (achou) fator = c->second.first;
    } else {
        Sql consulta(Q_FatorConversaoV2_SQL, {{"CODIGO_MATERIAL", CodigoMaterial}, {"UNIDADE", UnidadeDANFE}});
        Query& q = consulta.Open();
        achou = !q.Eof();
        if (achou) fator = q.Fields(0).Value();
    }
    if (!achou) return;
    auto& d = *RxMemoryData;
    if (!d.Editing()) d.Edit();
    Campo(d, "FatorConversao").SetValue(fator);
    // Setting the factor can run RxMemoryDataFatorConversaoChange, which posts the row itself,
    // hence the test.
    if (d.Editing()) d.Post();
}

// Recomputes the quantities from the factor; a null factor leaves them alone. The bought quantity
// stays as in the document and the converted one is rounded to three decimals, ties to the even
// digit: 2.5 by 12 gives 30.000, and 0.5 by 0.125, which is 0.0625, gives 0.062.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataFatorConversaoChange(Field& f) {
    if (f.IsNull()) return;
    auto& d = *RxMemoryData;
    if (!d.Editing()) d.Edit();
    const Decimal qtde = Campo(d, "ProdutoQtde").AsDecimal();
    Campo(d, "QuantidadeCompra").SetAsDecimal(qtde);
    Campo(d, "QuantidadeConvertida").SetAsDecimal((f.AsDecimal() * qtde).roundHalfEven(3).withScale(3));
    if (d.Editing()) d.Post();
}

// ---- Purchase orders of the document.

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaNumeroOrdemCompra(const QString& referencia) {
    // The fifth character is taken as the separator, whatever it is.
    const qint64 ano = referencia.left(4).trimmed().toLongLong();
    // "2023/0457" gives year 2023 and number 457. A part that is not a number becomes 0, and the
    // query is run with it.
    const qint64 numero = referencia.mid(5).trimmed().toLongLong();
    return Sql(Q_NumeroOrdemCompraXML_SQL, {{"ANO", ano}, {"NUMERO", numero}}).Text();
}

// Merges the orders typed in the memo (list 98) with those the document refers to (list 99) and
// rewrites the memo with the result. Without document orders the memo is untouched.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaOrdensCompraXML() {
    auto& o = *RxMemoryOrdemCompra;
    if (o.IsEmpty()) return;
    o.First();
    // Both lists are emptied first, or entries from an earlier run would come back into the memo.
    velmo::LimpaClausulaIn(99);
    velmo::LimpaClausulaIn(98);
    if (!Memo_OrdemCompra->Text().isEmpty()) {
        // The typed lines are put in their list before the memo is cleared, as that list is then
        // what holds them.
        QStringList digitadas;
        for (const QString& l : Memo_OrdemCompra->Lines())
            if (!l.trimmed().isEmpty()) digitadas << l;
        if (!digitadas.isEmpty()) velmo::InsereClausulaInTextos(98, digitadas);
        Memo_OrdemCompra->SetText(QString());
    }
    // Items of one order repeat its reference: each is resolved once.
    QStringList referencias, achadas;
    for (; !o.Eof(); o.Next()) referencias << o.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString();
    referencias.removeDuplicates();
    for (const QString& r : referencias)
        if (const QString numero = retornaNumeroOrdemCompra(r); !numero.isEmpty()) achadas << numero;
    if (!achadas.isEmpty()) velmo::InsereClausulaInTextos(99, achadas);
    QStringList linhas;
    // Takes no parameters: it relies on the lists filled just above.
    Sql consulta(Q_OrdensClausulaIn_SQL, {});
    for (Query& q = consulta.Open(); !q.Eof(); q.Next()) linhas << q.Fields(0).AsString();
    Memo_OrdemCompra->SetText(linhas.join(u'\n'));
    // Comes last because completaLinha reads the memo to settle each row's stock location and
    // direct application.
    atualizaProdutosGrade();
}

}  // namespace purchase
