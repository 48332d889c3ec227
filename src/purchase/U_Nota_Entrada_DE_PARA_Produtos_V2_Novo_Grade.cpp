// The clerk's corrections of the import grid: the lookups of its columns, the checks of a PARA
// code written to a row, the product and unit buttons, and the cost split of a material of
// direct application over the purchase orders of the note.
#include <vector>

#include "frame/NumEdit.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Params;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// Turns a click or F3 on a grid column into a lookup, writes the chosen code to the current row
// and checks what was written. The buttons hand a kind number to pesquisaGrade, which picks the
// query and returns the code as text, empty when there is nothing to write. The Validate handlers
// refuse a bad code by aborting, and the Change handlers then lock or open the rate columns. The
// product button goes further: it decides whether the material is of direct application and, if
// so, has distribuiCustoOrdemCompra build the cost lines. The CFOP rule fields are shared state,
// worked out again from the current row before they are used.
Field& CampoGrade(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
QString TextoSql(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// ---- Lookups.

QVariant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::abrePesquisa(const QString& sql, const Params& valores) {
    const QVariant v = velmo::F_PesquisaGlobal5->Open(sql, valores, 1, 2, 3, velmo::pgWordSearch);
    // A lookup that yields null becomes an empty text, so the callers need to test for one case
    // only.
    return v.isNull() ? QVariant(QString()) : v;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaRegraCfop() {
    const QString de = CampoGrade(*RxMemoryData, "CfopDe").AsString().trimmed();
    const QChar primeiro = de.isEmpty() ? QChar() : de.at(0);
    // Only a CfopDe starting with 5, 6 or 7 falls under the rule; a blank one gives a null
    // character and does not.
    ExisteRegraNFE = primeiro == u'5' || primeiro == u'6' || primeiro == u'7';
    // Both texts are cleared before the early return, otherwise a row without a rule would keep
    // those of the row checked before it.
    SQLRegraCFOPNFE.clear();
    SQLRegraCFOPNFEPrefixo.clear();
    if (!ExisteRegraNFE) return;
    // Checked on every row of a pass: the text is made once.
    static const QString regra = TextoSql(Q_PesquisaCfopRegra_SQL);
    SQLRegraCFOPNFE = regra;
    // Subtracting 4 from the character maps 5 to 1, 6 to 2 and 7 to 3, so a CfopDe of 6102 gives
    // the prefix "2".
    SQLRegraCFOPNFEPrefixo = QString(QChar(primeiro.unicode() - 4));
}

// The kind selects the query and its parameters. An unknown kind returns an empty text, which
// callers treat like a lookup without a choice. The parameters come from the current rows, so the
// cursor must already stand on the row being corrected.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::pesquisaGrade(int tipo) {
    const QString material = CampoGrade(*RxMemoryData, "ProdutoPara").AsString();
    QString sql;
    Params valores;
    switch (tipo) {
        case 0:
            // With orders in the memo the search receives them as a parameter; without any, the
            // general material search is used.
            if (const QStringList ordens = ordensDoMemo(); !ordens.isEmpty()) {
                sql = TextoSql(Q_PesquisaMaterialOrdens_SQL);
                valores = {{"ORDENS", platform::db::ArrayText(ordens)}};
            } else {
                sql = TextoSql(Q_PesquisaMaterial_SQL);
            }
            break;
        case 1:
            // The rule is worked out here because the cursor may have moved to a row with another
            // CfopDe since the last check.
            verificaRegraCfop();
            if (ExisteRegraNFE) {
                sql = SQLRegraCFOPNFE;
                // CFOP is passed as null to list the codes. The validation of CfopPara runs the
                // same query with the typed code in its place, so a change to the query affects
                // both the list and the check.
                valores = {{"PREFIXO", SQLRegraCFOPNFEPrefixo}, {"CFOP", QVariant()}};
            } else {
                sql = TextoSql(Q_PesquisaCfopEstado_SQL);
                valores = {{"CNPJ", CNPJEmitente}, {"CODIGO_EMPRESA", CodigoEmpresa}, {"CFOP", QVariant()}};
            }
            break;
        case 2: sql = TextoSql(Q_PesquisaSituacaoIcms_SQL); break;
        case 3: sql = TextoSql(Q_PesquisaSituacaoIpi_SQL); break;
        case 4: sql = TextoSql(Q_PesquisaSituacaoPisCofins_SQL); break;
        case 5:
            sql = TextoSql(Q_PesquisaAlmoxarifado_SQL);
            valores = {{"CODIGO_EMPRESA", CodigoEmpresa}, {"MATERIAL", material}};
            break;
        case 6: sql = TextoSql(Q_PesquisaFornecedor_SQL); break;
        case 7:
            sql = TextoSql(Q_PesquisaUnidadeMaterial_SQL);
            valores = {{"MATERIAL", material}};
            break;
        case 8:
            sql = TextoSql(Q_PesquisaContaMaterial_SQL);
            valores = {{"MATERIAL", material}};
            break;
        case 9:
            sql = TextoSql(Q_PesquisaObjetoCusto_SQL);
            // The account comes from the current cost line, not from the item, and may still be
            // null if none has been chosen.
            valores = {{"CONTA", RxMDistribuicaoCusto->FieldByName(QStringLiteral("CodigoContaContabil")).Value()},
                       {"USUARIO", velmo::RetornaUsuario()}};
            break;
        default: return {};
    }
    return abrePesquisa(sql, valores).toString();
}

// ---- Column buttons.

namespace {

// Ties a lookup kind to the row field that receives its result. The number must match a case of
// pesquisaGrade, and the name must be a field of RxMemoryData.
struct BotaoPara {
    int tipo;
    const char* campo;
};
constexpr BotaoPara kCfop{1, "CfopPara"}, kIcms{2, "IcmsPara"}, kIpi{3, "IpiPara"}, kCofins{4, "CofinsPara"};

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column8PropertiesButtonClick(QObject* sender) {
    escolhePara(sender, kCfop.tipo, kCfop.campo);
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column10PropertiesButtonClick(QObject* sender) {
    escolhePara(sender, kIcms.tipo, kIcms.campo);
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column12PropertiesButtonClick(QObject* sender) {
    escolhePara(sender, kIpi.tipo, kIpi.campo);
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column14PropertiesButtonClick(QObject* sender) {
    escolhePara(sender, kCofins.tipo, kCofins.campo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::escolhePara(QObject* sender, int tipo, const char* campo) {
    // The rules decide these columns: the button does nothing.
    if (vImpostoEntradaAutomatico) rtl::Abort();
    if (!sender || RxMemoryData->IsEmpty()) return;
    const QString codigo = pesquisaGrade(tipo);
    // Nothing chosen leaves the row as it was, without even putting it in edit.
    if (codigo.isEmpty()) return;
    auto& d = *RxMemoryData;
    if (!d.Editing()) d.Edit();
    CampoGrade(d, campo).SetValue(codigo);
    // Posting comes last, so a code refused by an abort during the write does not reach it.
    d.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(QObject* sender) {
    if (!sender || RxMemoryData->IsEmpty()) return;
    const QString codigo = pesquisaGrade(5);
    if (codigo.isEmpty()) return;
    if (!RxMemoryData->Editing()) RxMemoryData->Edit();
    // Unlike the tax columns, the row is not posted here and stays in edit.
    CampoGrade(*RxMemoryData, "CodigoAlmoxarifado").SetValue(codigo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(QObject* sender) {
    if (!sender || RxMTitulos->IsEmpty()) return;
    // The result goes to the titles, but pesquisaGrade still reads the material of the item row
    // before it looks at the kind.
    const QString codigo = pesquisaGrade(6);
    if (codigo.isEmpty()) return;
    if (!RxMTitulos->Editing()) RxMTitulos->Edit();
    CampoGrade(*RxMTitulos, "Fornecedor").SetValue(codigo);
}

// Completes a row once its material is chosen. The material's own flag is read first, then the
// orders are asked, and the result is stored in AplicacaoDireta, which RxMemoryDataAfterScroll
// later uses to show or hide the cost group.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column2PropertiesButtonClick(QObject* sender) {
    if (!sender || RxMemoryData->IsEmpty()) return;
    const QString codigo = pesquisaGrade(0);
    if (codigo.isEmpty()) return;
    auto& d = *RxMemoryData;
    if (!d.Editing()) d.Edit();
    CampoGrade(d, "ProdutoPara").SetValue(codigo);
    // A material taken off the row (missing or blocked) has nothing more to complete.
    if (CampoGrade(d, "ProdutoPara").AsString().isEmpty() || !geracao_.distribuicaoCusto) return;
    // A material for which the query finds no value counts as 0, not of direct application.
    int aplicacao = Sql(Q_AplicacaoDiretaMaterial_SQL, {{"MATERIAL", codigo}}).Value().toInt();
    const QStringList ordens = ordensDoMemo();
    // The second query runs only if the material itself is not of direct application and order
    // rows are loaded. One value found for these orders, this supplier and this material is enough
    // to turn the 0 into 1.
    if (aplicacao == 0 && !RxMemoryOrdemCompra->IsEmpty() &&
        !Sql(Q_SolicitacaoDiretaOrdens_SQL, {{"ORDENS", platform::db::ArrayText(ordens)}, {"CODIGO_FORNECEDOR", codFornec}, {"MATERIAL", codigo}})
             .Value()
             .isNull())
        aplicacao = 1;
    // The edit state is tested again rather than assumed, because handlers run by the write of the
    // material may have changed it.
    if (!d.Editing()) d.Edit();
    CampoGrade(d, "AplicacaoDireta").SetValue(aplicacao);
    if (aplicacao == 1) {
        // The order rows are filled from the memo only while there are none, so choosing a second
        // material does not add the same orders twice. Blank memo lines are skipped.
        if (RxMemoryOrdemCompra->IsEmpty() && !ordens.isEmpty()) {
            for (const QString& o : Memo_OrdemCompra->Lines()) {
                if (o.trimmed().isEmpty()) continue;
                RxMemoryOrdemCompra->Append();
                RxMemoryOrdemCompra->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetValue(o);
                RxMemoryOrdemCompra->Post();
            }
        }
        distribuiCustoOrdemCompra(codigo);
        RxMDistribuicaoCusto->SetFilter(QStringLiteral("ProdutoPara = '%1'").arg(QString(codigo).replace(u'\'', QStringLiteral("''"))));
        RxMDistribuicaoCusto->SetFiltered(true);
        GBDistribuicao->setVisible(true);
    } else {
        GBDistribuicao->setVisible(false);
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(QObject* sender) {
    if (!sender || RxMemoryData->IsEmpty()) return;
    const QString unidade = pesquisaGrade(7);
    if (unidade.isEmpty()) return;
    auto& d = *RxMemoryData;
    if (!d.Editing()) d.Edit();
    CampoGrade(d, "UnidadeMaterial").SetValue(unidade);
    const QString material = CampoGrade(d, "ProdutoPara").AsString();
    // The conversion factor depends on both material and unit, so it is updated after the unit is
    // written and skipped while the row has no material.
    if (!material.isEmpty()) AtualizaFatorConversao(material, unidade);
    // Posts only if the row is still in edit after the factor was updated, as posting a row that
    // is not being edited would be an error.
    if (d.Editing()) d.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::b_PesquisaClick(QObject* sender) {
    if (sender != b_Pesquisa) return;
    const QVariant v = velmo::F_PesquisaGlobal5->Open(TextoSql(Q_PesquisaCategoriaEntradaV2_SQL), 1, 2, 3, velmo::pgWordSearch);
    if (v.isNull()) return;
    edt_CategoriaEntrada->setText(v.toString());
    // Setting the text from code does not move the focus, so the exit handler is called by hand to
    // treat the category as if it had been typed.
    edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

// Finds the button handler of a column by its field name, so that F3 does exactly what a click
// does. A column not in the table gives a null pointer, which the caller must test.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Botao TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::botaoDaColuna(const QString& campo) {
    using T = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
    static const std::pair<const char*, Botao> botoes[] = {
        {"ProdutoPara", &T::cxGrid1DBBandedTableView1Column2PropertiesButtonClick},
        {"CfopPara", &T::cxGrid1DBBandedTableView1Column8PropertiesButtonClick},
        {"IcmsPara", &T::cxGrid1DBBandedTableView1Column10PropertiesButtonClick},
        {"IpiPara", &T::cxGrid1DBBandedTableView1Column12PropertiesButtonClick},
        {"CofinsPara", &T::cxGrid1DBBandedTableView1Column14PropertiesButtonClick},
        {"CodigoAlmoxarifado", &T::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick},
        {"UnidadeMaterial", &T::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick},
    };
    for (const auto& [nome, botao] : botoes)
        if (campo == QLatin1String(nome)) return botao;
    return nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1EditKeyDown(int& key) {
    // With automatic taxes F3 is ignored for every column, including material and unit, whose
    // buttons do not test that flag themselves.
    if (key != Qt::Key_F3 || EspecieDocumentoXML != QLatin1String("NFe") || vImpostoEntradaAutomatico) return;
    auto& g = *cxGrid1DBBandedTableView1;
    const int coluna = g.SelectedColumn();
    // The index is checked before it is cast to an unsigned type, where -1 for no selection would
    // become a huge position.
    if (coluna < 0 || coluna >= int(g.Columns().size())) return;
    if (const auto botao = botaoDaColuna(g.Columns()[size_t(coluna)].FieldName)) {
        // The key is consumed before the handler runs, because the handler may leave by an abort
        // and the line after it would not be reached.
        key = 0;
        (this->*botao)(&g);
    }
}

// ---- Checks of the PARA codes.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::regraCfopGrade() { verificaRegraCfop(); }

QVariant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cfopDoEstado(const QString& cfop) {
    // Null means that the code was not found for this issuer and company.
    return consultaValor(Q_PesquisaCfopEstado_SQL, {{"CNPJ", CNPJEmitente}, {"CODIGO_EMPRESA", CodigoEmpresa}, {"CFOP", cfop}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::direcaoCfopGrade(const QString& cfop) {
    // For a CT-e the recipient's state is taken from the document when there is one, otherwise
    // from the company. The false argument closes the exception by category, so the sequence
    // passed at the end has no effect in this check.
    purchase::validaCfopOperacao(nNF, EspecieDocumentoXML == QLatin1String("CTe"), CampoGrade(*RxMemoryData, "CfopDe").AsString(), cfop, UF,
                                 DocXMLCTe.Existe() ? DocXMLCTe.Texto("CTe/infCte/dest/enderDest/UF") : UfEmpresa, false,
                                 FSeqCategoriaEntrada.toDouble());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCfopParaValidate(Field& f) {
    if (!Confere) return;
    const QString cfop = f.AsString().trimmed();
    // An empty code is accepted, so the clerk can clear the column.
    if (cfop.isEmpty()) return;
    regraCfopGrade();
    const QVariant achou =
        ExisteRegraNFE ? consultaValor(Q_PesquisaCfopRegra_SQL, {{"PREFIXO", SQLRegraCFOPNFEPrefixo}, {"CFOP", cfop}}) : cfopDoEstado(cfop);
    // A code that is found is accepted at once; the direction is examined only to explain a
    // failure. With a CfopDe of 6102, an unknown 1999 is refused for its direction, while an
    // unknown 2999 passes that test and gets the general message.
    if (!achou.isNull()) return;
    // The operation's direction first, with its own reason; then the code itself.
    try {
        direcaoCfopGrade(cfop);
    } catch (const rtl::Exception& e) {
        MessageDlg(e.message(), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    MessageDlg(QStringLiteral("CFOP Inválido, ou não cadastrado!"), MsgDlgType::mtWarning, mbOK);
    rtl::Abort();
}

namespace {

// Does not return: the abort leaves by an exception, so the callers need nothing after it and the
// write is given up.
void RecusaPara(const QString& prefixo, const char* texto, const char* titulo) {
    MessageBox(prefixo + QString::fromUtf8(texto), QString::fromUtf8(titulo), MB_OK | MB_ICONINFORMATION);
    rtl::Abort();
}

}  // namespace

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::prefixoRecusa() const {
    // Gives, for note 123, "123 - " or nothing, depending on the generation of the screen.
    return geracao_.recusaComNumeroNota ? nNF + QStringLiteral(" - ") : QString();
}

// The kind of taxation of a situation (null: not in the register).
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::tributacao(const char* sql, const QString& codigo) {
    return consultaCodigo(sql, "CODIGO", codigo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaValidate(Field& f) {
    // Without Confere nothing is checked, and an empty situation is allowed so that the column can
    // be cleared.
    if (!Confere || f.AsString().isEmpty()) return;
    if (tributacao(Q_TributacaoIcms_SQL, f.AsString()).isNull()) RecusaPara(prefixoRecusa(), "ICMS inválido.", "ICMS");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaValidate(Field& f) {
    if (!Confere || f.AsString().isEmpty()) return;
    if (tributacao(Q_TributacaoIpi_SQL, f.AsString()).isNull()) RecusaPara(prefixoRecusa(), "IPI inválido.", "IPI");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaValidate(Field& f) {
    if (!Confere || f.AsString().isEmpty()) return;
    if (tributacao(Q_TributacaoPisCofins_SQL, f.AsString()).isNull()) RecusaPara(prefixoRecusa(), "PIS/Cofins inválido.", "PIS/Cofins");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::aliquotasPorSituacao(const char* sql, const QString& codigo, std::initializer_list<const char*> campos) {
    auto& g = *cxGrid1DBBandedTableView1;
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    // An NF-e brings its rates; a CT-e's are typed only for a taxed situation.
    const bool editavel = cte && tributacao(sql, codigo).toInt() == 1;
    for (const char* c : campos) {
        // The columns are set for both kinds of document, so an NF-e locks what an earlier CT-e
        // may have opened.
        g.SetColumnEditing(g.ColumnIndex(QString::fromLatin1(c)), editavel);
        // On a CT-e whose situation is not taxed, or is not in the register, the rate is set to
        // zero so that no old rate stays behind a locked column. On an NF-e the value is left
        // untouched.
        if (cte && !editavel) CampoGrade(*RxMemoryData, c).SetValue(0);
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaChange(Field& f) {
    aliquotasPorSituacao(Q_TributacaoIcms_SQL, f.AsString(), {"AliquotaIcms"});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaChange(Field& f) {
    if (!Confere) return;
    // The check is run here before the rates are touched; an invalid code aborts and leaves them
    // as they were.
    RxMemoryDataIpiParaValidate(f);
    aliquotasPorSituacao(Q_TributacaoIpi_SQL, f.AsString(), {"AliquotaIPI"});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaChange(Field& f) {
    // One situation code governs both contributions, so their two rates are opened, locked and
    // zeroed together.
    aliquotasPorSituacao(Q_TributacaoPisCofins_SQL, f.AsString(), {"AliquotaCofins", "AliquotaPis"});
}

void validaCfopOperacao(const QString& nNF, bool cte, const QString& cfopDe, const QString& cfopPara, const QString& ufEmitente,
                        const QString& ufDestinatario, bool permiteInterestadual, double categoria, bool excecaoLiberaMesmoEstado) {
    // A blank code gives a null character, which equals no required digit and is therefore refused
    // whenever a direction applies.
    const QChar para = cfopPara.trimmed().isEmpty() ? QChar() : cfopPara.trimmed().at(0);
    QChar exigido;
    if (!cte) {
        const QChar de = cfopDe.trimmed().isEmpty() ? QChar() : cfopDe.trimmed().at(0);
        // The first digit of the issuer's code fixes that of the entry: 5102 asks for 1, 6102 for
        // 2, 7102 for 3. With another first digit there is no direction to enforce and the
        // function returns.
        if (de == u'5') exigido = u'1';
        else if (de == u'6') exigido = u'2';
        else if (de == u'7') exigido = u'3';
        else return;
    } else {
        // A CT-e is judged by the states alone: the same state asks for 1, different states for 2.
        exigido = ufEmitente == ufDestinatario ? u'1' : u'2';
        // The exception needs permiteInterestadual and a register entry for the recipient's state
        // and the category. It covers operations between states, and those within one only if
        // excecaoLiberaMesmoEstado is set. The cheap conditions come first, so the query runs only
        // when it can matter.
        if ((exigido == u'2' || excecaoLiberaMesmoEstado) && permiteInterestadual &&
            !Sql(Q_CategoriaExcecaoUfCfop_SQL, {{"UF", ufDestinatario}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}}).Value().isNull())
            return;
    }
    if (para == exigido) return;
    const QString onde = exigido == u'1' ? QStringLiteral("Dentro do Estado") : exigido == u'2' ? QStringLiteral("Fora do Estado")
                                                                                              : QStringLiteral("em Exportação");
    // Throws instead of showing a box, so each caller decides how the reason reaches the user.
    throw rtl::Exception(nNF + QStringLiteral(" - O CFOP informado ") + cfopPara +
                         QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização ") +
                         onde + QStringLiteral("! Por favor, verifique!"));
}

// Returns the reason for refusal, or an empty text when a reduction may be given.
QString recusaReducaoIcms(const QString& icmsPara) {
    if (icmsPara.trimmed().isEmpty()) return QStringLiteral("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!");
    // The code is compared as exact text with its leading zero, so "20" is refused where "020" is
    // accepted.
    if (icmsPara != QLatin1String("020") && icmsPara != QLatin1String("070"))
        return QStringLiteral("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
    return {};
}

// ---- Units and quantities.

Decimal TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaQtd(const QString& codigoMaterial, const Decimal& produtoQtde,
                                                             const Decimal& qtdeConvertida, const QString& unidade) {
    // A category that asks for the auxiliary stock quantity keeps what the grid converted.
    if (calcula_qtd != 0) return qtdeConvertida;
    // The quantity is multiplied by the value found for this material and unit: 3 with a value of
    // 12 gives 36.
    return produtoQtde * Decimal::fromVariant(Sql(Q_QuantidadeCompra_SQL, {{"MATERIAL", codigoMaterial}, {"UNIDADE", unidade}}).Value());
}

void validaUnidadeMedida(const QString& nNF, const QString& unidade) {
    // Returns quietly if the unit exists; otherwise it shows the message and aborts, so code after
    // the call can rely on a registered unit.
    if (!Sql(Q_UnidadeMedidaExiste_SQL, {{"UNIDADE", unidade}}).Value().isNull()) return;
    MessageBox((nNF.isEmpty() ? QString() : nNF + QStringLiteral(" - ")) + QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"),
               QStringLiteral("Nota Entrada"),
               MB_OK | MB_ICONINFORMATION);
    rtl::Abort();
}

// ---- Cost split.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::distribuiCustoOrdemCompra(const QString& material) {
    auto& c = *RxMDistribuicaoCusto;
    // The filter comes before the test for emptiness, so that test sees the lines of this material
    // only. It also stays in place on every return.
    c.SetFilter(QStringLiteral("ProdutoPara = '%1'").arg(QString(material).replace(u'\'', QStringLiteral("''"))));
    c.SetFiltered(true);
    // A material's split is made once: the clerk edits what is there.
    if (!c.IsEmpty()) return;
    const QStringList ordens = ordensDoMemo();
    if (ordens.isEmpty()) return;
    auto& d = *RxMemoryData;
    // The amounts come from the current item row, so the cursor must stand on the item whose
    // material is passed in.
    const Decimal valor = CampoGrade(d, "ProdutoValor").AsDecimal(), desconto = CampoGrade(d, "DescontoItem").AsDecimal(),
                  despesas = CampoGrade(d, "DespesasAcessorias").AsDecimal(), frete = CampoGrade(d, "ValorFrete").AsDecimal();
    // The query object is kept in a named variable because q only refers to what it opened and is
    // read throughout the loop.
    Sql consulta(Q_RateioOrdemCompra_SQL, {{"ORDENS", platform::db::ArrayText(ordens)}, {"MATERIAL", material}});
    Query& q = consulta.Open();
    struct Parte {
        QVariant conta, objeto;
        QString descricaoConta, descricaoObjeto;
        Decimal valor;
    };
    // The shares are collected before a line is written, since the last one can be corrected only
    // when the sum of all is known.
    std::vector<Parte> partes;
    Decimal distribuido;
    for (; !q.Eof(); q.Next()) {
        const Decimal rateio = q.FieldByName(QStringLiteral("RATEIO")).AsDecimal();
        // Each amount is rounded on its own to cents, with halves going to the even digit: 0.125
        // becomes 0.12 and 0.375 becomes 0.38.
        auto r = [&rateio](const Decimal& v) { return (rateio * v).roundHalfEven(2); };
        partes.push_back({q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value(), q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(),
                          q.FieldByName(QStringLiteral("DESC_EMPENHO")).AsString(), q.FieldByName(QStringLiteral("DESC_OBJETO_CUSTO")).AsString(),
                          r(valor) - r(desconto) + r(despesas) + r(frete)});
        // Sums the rounded shares. An item of 100.00 split by three rates of 0.333333 gives 33.33
        // three times, 99.99 in all, and the last share then becomes 33.34.
        distribuido += partes.back().valor;
    }
    // The cents the rounding of each share leaves go to the last, so the split adds up to the item.
    if (!partes.empty()) partes.back().valor += valor - desconto + despesas + frete - distribuido;
    // Keeps the bound controls from following each appended line; they are released when the
    // function ends.
    platform::db::ControlsOff quieto(c);
    // While the flag is up, the account and cost object handlers and the check before posting do
    // nothing. Otherwise each code would be looked up again, and a share of 0.00 with an account
    // would be refused. It is lowered on leaving the scope, also after an exception.
    const rtl::FlagUp distribuindo(distribuindo_);
    for (const Parte& p : partes) {
        c.Append();
        CampoGrade(c, "Valor").SetValue(0);
        CampoGrade(c, "id_item").SetValue(CampoGrade(d, "id_item").Value());
        CampoGrade(c, "ProdutoPara").SetValue(material);
        CampoGrade(c, "CodigoAlmoxarifado").SetValue(CampoGrade(d, "CodigoAlmoxarifado").Value());
        CampoGrade(c, "CodigoContaContabil").SetValue(p.conta);
        // The description is written directly from the query, because the handler that normally
        // fills it is silent here.
        CampoGrade(c, "ContaContabil").SetValue(p.descricaoConta);
        // A missing or zero cost object leaves the code field unset instead of storing "0" as if
        // it were a code.
        if (p.objeto.toLongLong() > 0) CampoGrade(c, "CodigoObjetoCusto").SetValue(p.objeto.toString());
        CampoGrade(c, "ObjetoCusto").SetValue(p.descricaoObjeto);
        CampoGrade(c, "Valor").SetAsDecimal(p.valor);
        c.Post();
    }
}

}  // namespace purchase
