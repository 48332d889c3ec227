// The material of a purchase-note item: the exit of its code.
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::Sql;

// Reacts to the clerk leaving or choosing an item's material, supplier code, quantity, storage and
// remittance note, and fills the item's row in MainTable from queries. The search buttons write
// the chosen code into the row and then call the matching exit handler themselves, so a picked
// value takes the same path as a typed one. The material exit is the centre: it copies the
// registry's data, then runs the tax rules and adjusts the pages. The quantity handlers work as a
// pair, the entry storing the old amounts that the exit compares. Refused input is reported first,
// and in many handlers rtl::Abort then stops the rest of the chain.
QString TF_Nota_Entrada_Detalhe_Item_Novo::RetornaSituacaoMaterial(const QString& codigoMaterial) {
    return Sql(Q_SituacaoMaterial_SQL, {{"CODIGO_MATERIAL", codigoMaterial}}).Value().toString();
}

// Works in two parts. The lookups and the copying into the row run only when RegistroAlterado
// reports a change; the tax rules, the direct application check and the form adjustment run on
// each exit with a code in a row being edited. b_fornecedorClick calls it directly after writing a
// picked code.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(QObject*) {
    // The show placing the first focus is not the clerk leaving the material.
    if (mostrando_ || !MainTable || !MainTable->Editing()) return;
    const QString codigo = Campo("CODIGO_MATERIAL").AsString().trimmed();
    if (codigo.isEmpty()) return;
    // A code the clerk changed: the registry first.
    if (velmo::RegistroAlterado(MainTable)) {
        // A null value means the query found no such material. The check stands before the first
        // write, so an unknown code stops the exit before the name, unit or tax columns are
        // touched.
        if (Sql(Q_ExisteMaterial_SQL, {{"P_CODIGO_MATERIAL", codigo}}).Value().isNull()) {
            MessageDlg(QString::fromUtf8("Código Informado não é um material cadastrado!"), MsgDlgType::mtError, mbOK);
            if (DBEdit1->isEnabled() && DBEdit1->isVisibleTo(this)) SetActiveControl(DBEdit1);
            rtl::Abort();
        }
        // A blocked material is only announced: there is no abort here, and the item goes on being
        // filled.
        if (RetornaSituacaoMaterial(codigo) == QLatin1String("B"))
            MessageDlg(QString::fromUtf8("Código informado pertence a um material Bloqueado, verifique!"), MsgDlgType::mtInformation, mbOK);
        auto* cab = NotaCabecalho();
        // Reads a column of the note's header and gives a null QVariant when the header form or
        // the column is absent. Callers rely on the conversion of null: a missing TRANSFERENCIA
        // becomes 0 and counts as "not a transfer".
        auto cabecalho = [cab](const char* c) -> QVariant {
            auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c)) : nullptr;
            return f ? f->Value() : QVariant();
        };
        // Found by the header's supplier and client together. toLongLong turns a null result into
        // 0, the same value the unchanged branch below assigns.
        vIdEntidade =
            Sql(Q_EntidadeNota_SQL, {{"CODIGO_FORNECEDOR", cabecalho("CODIGO_FORNECEDOR")}, {"CODIGO_CLIENTE", cabecalho("CODIGO_CLIENTE")}})
                .Value()
                .toLongLong();
        // Looked up first: a database failure is no "no unit", it is reported and the exit
        // stops with the row as it was. A unit the item has stays.
        const bool semUnidade = Campo("CODIGO_UNIDADE_MEDIDA").AsString().trimmed().isEmpty();
        const QVariant unidade =
            semUnidade ? Sql(Q_UnidadeCompra_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"CODIGO_MATERIAL", codigo}})
                             .Value()
                       : QVariant();
        Sql dados(Q_DadosMaterial_SQL, {{"CODIGO_MATERIAL", codigo}, {"V_SEQ_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}});
        auto& m = dados.Open();
        auto dado = [&m](const char* c) { return m.FieldByName(QString::fromLatin1(c)).Value(); };
        // Writes through FindField, so a column that MainTable does not have is skipped without an
        // error.
        auto poe = [this](const char* coluna, const QVariant& v) {
            if (auto* f = MainTable->FindField(QString::fromLatin1(coluna))) f->SetValue(v);
        };
        // A note of an occurrence bulletin names the item as the bulletin's product does.
        auto* detalhe = NotaDetalhe();
        // The bulletin counts only when its query is open, has a row and carries an ID above 0.
        // The export description then comes first, the billing description second and the plain
        // name last. With an empty DESC_EXPORTACAO and "X" in DESCRICAO_FATURAMENTO the item is
        // named "X"; without a bulletin it takes NOME whatever the other two hold.
        auto* boletim = detalhe ? detalhe->Q_BO : nullptr;
        const bool comBoletim = boletim && boletim->Active() && !boletim->IsEmpty() &&
                                boletim->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsInteger() > 0;
        QString nome = dado("NOME").toString();
        if (comBoletim && !dado("DESC_EXPORTACAO").toString().isEmpty()) nome = dado("DESC_EXPORTACAO").toString();
        else if (comBoletim && !dado("DESCRICAO_FATURAMENTO").toString().isEmpty()) nome = dado("DESCRICAO_FATURAMENTO").toString();
        poe("NOME_MATERIAL", nome);
        // This is the material's own unit, kept apart from CODIGO_UNIDADE_MEDIDA, the unit of the
        // purchase, which is written further down and only when the item has none.
        poe("UNIDADE_ENTRADA", dado("CODIGO_UNIDADE_MEDIDA"));
        poe("DESC_UNIDADE_ENTRADA", dado("DESC_UNIDADE"));
        // These columns have the same name in the query and in the item's table, so one name
        // serves for reading and writing. A column added here must exist in the query under that
        // same name.
        for (const char* c : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL", "CODIGO_PRODUTO_ANP"})
            poe(c, dado(c));
        poe("PERCENTUAL_INDICE_MISTURA", dado("INDICE_MISTURA"));
        // Only the display changes: with POSSUI_COMPOSICAO equal to 1 a quantity of 2.5 shows two
        // decimals, otherwise it shows as a whole number while the field still holds 2.5.
        if (auto* f = MainTable->FindField(QStringLiteral("QUANTIDADE_CAIXA")))
            f->DisplayFormat = dado("POSSUI_COMPOSICAO").toInt() == 1 ? QStringLiteral(",0.00") : QStringLiteral(",0");
        // A company of the IVA takes the material's IVA parameters, all of them required.
        if (cab && cab->CODIGO_PAIS_EMPRESA().toInt() == 5860) {
            Sql iva(Q_IvaMaterial_SQL, {{"CODIGO_MATERIAL", codigo}});
            auto& q = iva.Open();
            // Missing parameters are reported and the focus is asked back to the material, but the
            // exit is not aborted: the unit, storage and tax steps below still run, and the IVA
            // columns and edits stay as they were.
            if (q.IsEmpty()) {
                MessageDlg(QString::fromUtf8("ATENÇÃO! \rO Produto informado ") + codigo + QStringLiteral(" - ") + Campo("NOME_MATERIAL").AsString() +
                               QStringLiteral("\r") + QString::fromUtf8(" não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!"),
                           MsgDlgType::mtError, mbOK);
                if (DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
            } else {
                poe("CODIGO_NATUREZA_OPERACAO", q.FieldByName(QStringLiteral("IVA_CODIGO_CFOP")).Value());
                poe("CODIGO_SITUACAO_TRIBUTARIA", q.FieldByName(QStringLiteral("IVA_RUBRO")).Value());
                poe("IVA_INCISO", q.FieldByName(QStringLiteral("IVA_INCISO")).Value());
                poe("IVA_CAIXA", q.FieldByName(QStringLiteral("IVA_CAIXA")).Value());
                poe("ICMS", q.FieldByName(QStringLiteral("IVA_ALIQUOTA")).Value());
                for (const char* e : {"DBEdit18", "b_cfop", "DBEditRubro", "B_Rubro", "DBEditInciso", "DBEditCasilla", "DBEditBaseIVA",
                                      "DBEditAliquotaIVA", "DBEditImpostoIVA"})
                    if (auto* w = findChild<QWidget*>(QString::fromLatin1(e))) {
                        // Values set from code do not move the focus, so the exit handlers of
                        // these two edits are called by hand. They run before setEnabled(false),
                        // since exit handlers here, such as DBEdit11Exit, return at once when
                        // their edit is disabled.
                        if (auto* d = dynamic_cast<DBEdit*>(w); d && d->OnExit && (qstrcmp(e, "DBEdit18") == 0 || qstrcmp(e, "DBEditRubro") == 0))
                            d->OnExit(d);
                        w->setEnabled(false);
                    }
            }
        }
        // Written only when the item had no unit and the lookup found one. An item that already
        // has "CX" keeps it, and a null result leaves the column empty.
        if (semUnidade && !unidade.isNull()) Campo("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
        // The unit list is filtered by material, so it has to be reopened after the code changes;
        // otherwise it would still offer the previous material's units.
        DBLookupComboBox1Click(this);
        // A new item's storage: the material's own, when it is one of the note's company.
        if (inserindo() && codigo != QLatin1String("0")) {
            // Applies to an item being inserted, except for the code "0", which needs no storage.
            // The search takes both the material and the header's company, and no result refuses
            // the item.
            const QVariant almoxarifado =
                Sql(Q_AlmoxarifadoMaterial_SQL, {{"CODIGO_MATERIAL", codigo}, {"EMPRESA", cabecalho("CODIGO_EMPRESA")}}).Value();
            if (almoxarifado.isNull()) {
                MessageDlg(QString::fromUtf8("Este material não possui almoxarifado !"), MsgDlgType::mtError, mbOK);
                if (DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
                rtl::Abort();
            }
            Campo("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
            // The storage was set from code, so the edit's exit handler is called here to treat it
            // like a typed one.
            if (DBEdit11 && DBEdit11->OnExit) DBEdit11->OnExit(DBEdit11);
        }
        // A single-phase fuel: its page and state, its ad rem rate and blend index on the entry day.
        const bool monofasico = velmo::ProdutoTributacaoMonofasica(QStringLiteral("P"), RetornaSequencialProduto(codigo)) == 1;
        ConfiguraTributacaoMonofasica(monofasico);
        if (monofasico) {
            // The lookup returns its two results through these locals, which are then copied to
            // the members. CarregaTributacaoMonofasica refreshes the same two members when it
            // loads the rates of a note without a bulletin.
            rtl::Decimal adRem, indice;
            velmo::RetornaAdRemCombustivel(adRem, indice, codigo, cabecalho("DATA_ENTRADA").toDateTime().date());
            v_aliquota_adrem_icms = adRem;
            v_indice_mistura = indice;
        }
        // A new item's automatic cost discount: none for a product of PIS/COFINS substitution.
        if (inserindo()) {
            Sql desconto(Q_DescontoAutomaticoCusto_SQL, {{"CODIGO_MATERIAL", codigo}, {"EMPRESA", cabecalho("CODIGO_EMPRESA")}});
            auto& q = desconto.Open();
            // With the automatic discount flag at 1 and a cost discount of 3, the item gets 3, or
            // 0 when SUBSTITUICAO_PIS_COFINS is not zero. With any other flag, or no row,
            // PERCENTUAL_DESCONTO is left alone.
            if (!q.IsEmpty() && q.FieldByName(QStringLiteral("DESCONTO_AUTOMATICO_CUSTO")).AsInteger() == 1)
                poe("PERCENTUAL_DESCONTO", q.FieldByName(QStringLiteral("SUBSTITUICAO_PIS_COFINS")).AsInteger() != 0
                                               ? QVariant(0)
                                               : q.FieldByName(QStringLiteral("PERCENTUAL_DESCONTO_CUSTO")).Value());
        }
        // Lots and services, on a note that is not a transfer.
        if (cabecalho("TRANSFERENCIA").toInt() == 0) {
            // Two columns use "S" with different meanings: in UTILIZA_LOTE_VALIDADE it shows the
            // lots page, in TIPO_MATERIAL it marks a service and sets direct application to 1.
            const bool lotes = dado("UTILIZA_LOTE_VALIDADE").toString() == QLatin1String("S");
            tsLoteValidade->SetTabVisible(lotes);
            poe("UTILIZA_LOTE_VALIDADE", dado("UTILIZA_LOTE_VALIDADE"));
            if (dado("TIPO_MATERIAL").toString() == QLatin1String("S")) Campo("APLICACAO_DIRETA").SetValue(1);
            // Read after the service rule above, so a service finds its box locked. A type "M"
            // material may have this state changed again by VerificaAplicacaoDireta below.
            cbAplicacaoDireta->setEnabled(Campo("APLICACAO_DIRETA").AsInteger() != 1);
        }
    } else {
        vIdEntidade = 0;
    }
    // The automatic tax rules.
    if (!AplicaRegrasImpostoEntrada()) rtl::Abort();
    // What follows the material.
    VerificaAplicacaoDireta();
    AjustaForm();
    // Tab visibility is read after the direct application check and AjustaForm, so the choice of
    // page follows the form as they left it. An existing item stays on its current page.
    if (inserindo() && tsDistribuicao->TabVisible()) {
        PageControl1->SetActivePage(tsDistribuicao);
        Q_SeriePlaca->Close();
    }
    // Taken near the end so that it holds the unit value as the material and tax steps left it,
    // not the value from before the exit.
    ValorUnitarioAntigo = decimal("VALOR_UNITARIO");
    AtualizaDiferencialAliquota();
}

// Closes the query before binding the new material, because an open result would keep the rows of
// the old one. The material and supplier code exits call it too, not just the combo.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLookupComboBox1Click(QObject*) {
    Q_Unidade->Close();
    Q_Unidade->ParamByName(QStringLiteral("MATERIAL")).setValue(Campo("CODIGO_MATERIAL").Value());
    Q_Unidade->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(QObject*) {
    verificaBoletimNotaEntrada();
    // These are the baseline for DBEdit13Exit. Entering with 10 and leaving with 12 counts as
    // another quantity; without this step the comparison would use amounts kept from an earlier
    // visit.
    quantidade_Old = qtd_compra_old = decimal("QUANTIDADE_CONVERSAO");
    qtd_estoque_old = decimal("QUANTIDADE_UND");
}

// The order matters: stock quantity first, then the totals, then the release boxes, and the taxes
// last, so that each step works on what the earlier ones wrote. A disabled or read-only edit, or a
// row not being edited, changes nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(QObject* sender) {
    if (!DBEdit13->isEnabled() || DBEdit13->isReadOnly() || !MainTable || !MainTable->Editing()) return;
    // Stock quantity = the unit's factor times the purchase quantity, not rounded.
    if (vCalculaQtdeEstoque) {
        // The factor is read as text into a Decimal, so the product is decimal arithmetic. A
        // factor of 12 and a purchase quantity of 2.5 give a stock quantity of 30. When
        // vCalculaQtdeEstoque is off, QUANTIDADE_UND stays as it is.
        const rtl::Decimal fator = rtl::Decimal::fromString(
            Sql(Q_FatorConversaoCompra_SQL, {{"COD_MATERIAL", Campo("CODIGO_MATERIAL").AsString()}, {"UNIDADE", Campo("CODIGO_UNIDADE_MEDIDA").Value()}})
                .Text());
        Qtde_Conv = fator * Campo("QUANTIDADE_CONVERSAO").AsDecimal();
        Campo("QUANTIDADE_UND").SetAsDecimal(Qtde_Conv);
    }
    Valor_Total_Item(sender);
    Valor_Total();
    Valor_Unitario(sender);
    qtd_estoque_new = decimal("QUANTIDADE_UND");
    qtd_compra_new = quantidade_new = decimal("QUANTIDADE_CONVERSAO");
    // Another quantity locks every released value again, to be recomputed.
    if (quantidade_Old != quantidade_new)
        for (DBCheckBox* c : liberacoes()) {
            // A box that is already clear has no state to change, so its handler is called
            // directly. Each box in liberacoes() is therefore handled whether it was ticked or
            // not.
            if (c->isChecked()) c->SetChecked(false);  // a locked box too
            else chkLiberadoICMSClick(c);
        }
    // The taxes again: the bases of IPI, PIS/COFINS and ISS only for another quantity, the values
    // not typed by hand.
    const bool mudou = quantidade_Old != quantidade_new;
    // True means the value may be computed again: the box is clear, or the form has no box of that
    // name. It must be asked after the loop above, which clears the release boxes when the
    // quantity changed.
    auto livre = [this](const char* caixa) {
        auto* c = findChild<DBCheckBox*>(QString::fromLatin1(caixa));
        return !c || !c->isChecked();
    };
    // The arguments are positional booleans, so their order must match the declaration. If the
    // quantity went from 10 to 10, mudou is false and the bases of IPI, PIS/COFINS and ISS are
    // left out, while values whose box is clear are still computed.
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, livre("chkLiberadaBaseICMS"), livre("chkLiberadoICMS"), mudou,
                      livre("chkLiberadoIPI"), mudou, mudou, livre("chkLiberadoPIS"), livre("chkLiberadoCOFINS"), livre("chkLiberadoISS"), false);
    const QString operacao = Q_Categoria->Active() && !Q_Categoria->IsEmpty()
                                 ? Q_Categoria->FieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).AsString()
                                 : QString();
    // The page needs a quantity of exactly 1 and the operation "A". A quantity of 2 hides it, and
    // so does a category query that is closed or empty, since operacao is then an empty string.
    tsAgregado->SetTabVisible(Campo("QUANTIDADE_CONVERSAO").AsFloat() == 1.0 && operacao == QLatin1String("A"));
    // Moves the baseline forward, so a second exit without a new entry compares 12 with 12 and
    // does not lock the released values again.
    quantidade_Old = quantidade_new;
}

// Translates the supplier's own code into the material's code, using the header's supplier. A code
// that is not found is reported and returns before anything is written, without aborting.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(QObject*) {
    const QString codigo = Edit1->Text().trimmed();
    if (codigo.isEmpty() || !MainTable || !MainTable->Editing()) return;
    auto* cab = NotaCabecalho();
    auto* fornecedor = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_FORNECEDOR")) : nullptr;
    Sql consulta(Q_MaterialFornecedor_SQL, {{"CODIGO_FORNECEDOR", fornecedor ? fornecedor->Value() : QVariant()}, {"CODIGO", codigo}});
    auto& q = consulta.Open();
    if (q.IsEmpty()) {
        MessageDlg(QString::fromUtf8("Código Material Fornecedor não Cadastrado !"), MsgDlgType::mtError, mbOK);
        if (DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
        return;
    }
    // An item whose material is read-only keeps its code and name, but its entry unit and supplier
    // code below are still updated.
    if (!Campo("CODIGO_MATERIAL").ReadOnly) {
        Campo("NOME_MATERIAL").SetValue(q.FieldByName(QStringLiteral("NOME")).Value());
        Campo("CODIGO_MATERIAL").SetValue(q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
    }
    SetActiveControl(DBEdit19 && DBEdit19->isVisibleTo(this) ? static_cast<QWidget*>(DBEdit19) : DBEdit13);
    for (const auto& [coluna, campo] : {std::pair{"UNIDADE_ENTRADA", "CODIGO_UNIDADE_MEDIDA"}, std::pair{"DESC_UNIDADE_ENTRADA", "DESC_UNIDADE"}})
        if (auto* f = MainTable->FindField(QString::fromLatin1(coluna))) f->SetValue(q.FieldByName(QString::fromLatin1(campo)).Value());
    if (auto* f = MainTable->FindField(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"))) f->SetValue(codigo);
    // Read back from the row and not from the query, because a read-only material may have kept
    // another code than the one the supplier's code leads to.
    const QString material = Campo("CODIGO_MATERIAL").AsString();
    if (Campo("CODIGO_UNIDADE_MEDIDA").AsString().trimmed().isEmpty()) {
        const QVariant unidade =
            Sql(Q_UnidadeCompra_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"CODIGO_MATERIAL", material}}).Value();
        if (!unidade.isNull()) Campo("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
    }
    DBLookupComboBox1Click(this);
    if (inserindo() && material != QLatin1String("0")) {
        // Here the storage comes with the supplier query's own row, unlike in DBEdit1Exit, which
        // looks it up by material and company. The exemption for the code "0" is the same.
        const QVariant almoxarifado = q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value();
        if (almoxarifado.isNull()) {
            MessageDlg(QString::fromUtf8("Este material não possui almoxarifado !"), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        Campo("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(QObject*) {
    if (!DBEdit11->isEnabled() || DBEdit11->isReadOnly() || !MainTable || !MainTable->Editing()) return;
    auto* detalhe = NotaDetalhe();
    auto* cab = NotaCabecalho();
    auto* doCabecalho = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
    auto* doItem = MainTable->FindField(QStringLiteral("CODIGO_EMPRESA"));
    // An existing item is checked against its own company when it has one; a new item, or one
    // without a company, uses the header's. With neither at hand the company is 0.
    const qint64 empresa = !inserindo() && doItem && !doItem->IsNull() ? doItem->AsInteger() : doCabecalho ? doCabecalho->AsInteger() : 0;
    QString nome;
    // ValidaAlmoxarifado answers with the storage's name, and an empty name means refused. A
    // storage of 0, or no detail form, skips the check and leaves nome empty, which clears the
    // name shown.
    if (Campo("CODIGO_ALMOXARIFADO").AsInteger() > 0 && detalhe) {
        nome = detalhe->ValidaAlmoxarifado(Campo("CODIGO_MATERIAL").AsString(), empresa, Campo("CODIGO_ALMOXARIFADO").AsInteger());
        if (nome.isEmpty()) {
            SetActiveControl(DBEdit11);
            rtl::Abort();
        }
    }
    if (auto* f = MainTable->FindField(QStringLiteral("NOME_ALMOXARIFADO"))) f->SetValue(nome);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(QObject*) {
    if (DBEdit11->isEnabled()) SetActiveControl(DBEdit11);
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p || !MainTable) return;
    auto* cab = NotaCabecalho();
    auto* empresa = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
    // The search form is shared, so its query is closed and given this search's text first. The
    // parameters come after SetSql because they belong to the new statement.
    p->Query->Close();
    p->Query->SetSql(QString::fromUtf8(PesquisaAlmoxarifado_SQL));
    p->Query->ParamByName(QStringLiteral("EMPRESA")).setValue(empresa ? empresa->Value() : QVariant());
    p->Query->ParamByName(QStringLiteral("CODIGO_MATERIAL")).setValue(Campo("CODIGO_MATERIAL").AsString());
    p->ResultField = 2;
    p->WordSearch = false;
    const QVariant codigo = p->Open();
    // Nothing chosen leaves the row untouched and does not put the table in edit mode. With a
    // choice, Edit must come before DBEdit11Exit, which returns at once on a table not being
    // edited.
    if (codigo.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("CODIGO_ALMOXARIFADO").SetValue(codigo);
    DBEdit11Exit(DBEdit11);
}

// Compares the item's storage with the one in which the same material of this note was received.
// It returns true or aborts and has no false result, so callers cannot count on one.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado() {
    auto* cab = NotaCabecalho();
    auto cabecalho = [cab](const char* c) -> QVariant {
        auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->Value() : QVariant();
    };
    Q_ValidaNotaAlmoxarifado->Close();
    for (const auto& [param, coluna] : {std::pair{"CODIGO_EMPRESA", "CODIGO_EMPRESA"}, std::pair{"NOTA_ENTRADA", "NOTA_ENTRADA"},
                                        std::pair{"SERIE", "SERIE"}, std::pair{"ENTIDADE", "CODIGO_FORNECEDOR"}})
        Q_ValidaNotaAlmoxarifado->ParamByName(QString::fromLatin1(param)).setValue(cabecalho(coluna));
    Q_ValidaNotaAlmoxarifado->Open();
    // Closes the query on the early returns as well. The message below still reads the note's data
    // from it, so it must stay open until the function is left.
    rtl::ScopeExit fecha{[q = Q_ValidaNotaAlmoxarifado] { q->Close(); }};
    // Only the first received row counts; an empty reception reads as storage and material 0.
    auto& q = *Q_ValidaNotaAlmoxarifado;
    const bool vazia = q.IsEmpty();
    const QString material = vazia ? QStringLiteral("0") : q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString();
    const qint64 recepcao = vazia ? 0 : q.FieldByName(QStringLiteral("ALMOXARIFADO_RECEPCAO")).AsInteger();
    const QString doItem = Campo("CODIGO_MATERIAL").AsString().trimmed();
    if (doItem.isEmpty()) return true;
    // With material 100 received in storage 7, an item of 100 in storage 7 passes here and an item
    // of 200 passes on the next line. An item of 100 in storage 9 gets the message and the abort.
    if (Campo("CODIGO_ALMOXARIFADO").AsInteger() == recepcao) return true;
    if (material != doItem) return true;
    auto* nome = MainTable->FindField(QStringLiteral("NOME_ALMOXARIFADO"));
    MessageDlg(QString::fromUtf8("O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 Informado nos Itens da Nota: %5 Série: %6 "
                                 "Emitida Dia: %7 Por Favor, Verifique o Almoxarifado!")
                   .arg(DBEdit11->text(), nome ? nome->AsString() : QString(), QString::number(recepcao),
                        q.FieldByName(QStringLiteral("NOME_ALMOXARIFADO")).AsString(), q.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString(),
                        q.FieldByName(QStringLiteral("SERIE")).AsString(), q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsString()),
               MsgDlgType::mtError, mbOK);
    rtl::Abort();
}

// A new distribution line starts from the item's location: one of the company's and of the
// material, and the one the goods were physically received in.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick(QObject*) {
    if (!b_add_obj_custo_empenho->isEnabled() || !MainTable) return;
    auto* detalhe = NotaDetalhe();
    if (Campo("CODIGO_ALMOXARIFADO").AsInteger() > 0 && detalhe) {
        auto* doItem = MainTable->FindField(QStringLiteral("CODIGO_EMPRESA"));
        auto* cab = NotaCabecalho();
        auto* doCabecalho = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
        // Unlike DBEdit11Exit, this takes the item's own company for a new item too, and falls
        // back to the header's only when the item has none.
        const QVariant empresa = doItem && !doItem->IsNull() ? doItem->Value() : doCabecalho ? doCabecalho->Value() : QVariant();
        // An empty name means the storage was refused: direct application is switched off if the
        // row is being edited, and the click ends without adding a line. An item without a storage
        // skips this check and gets its line.
        if (detalhe->ValidaAlmoxarifado(Campo("CODIGO_MATERIAL").AsString(), empresa, Campo("CODIGO_ALMOXARIFADO").AsInteger()).isEmpty()) {
            if (DBEdit1->isEnabled() && DBEdit1->isVisible()) SetActiveControl(DBEdit1);
            if (MainTable->Editing()) Campo("APLICACAO_DIRETA").SetValue(0);
            return;
        }
    }
    adicionaLinha();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    auto* nota = MainTable->FindField(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    if (!nota) return;
    const QString numero = edtNotaRemessa->Text().trimmed();
    // An emptied number removes the link to the outgoing note and is not treated as an error.
    if (numero.isEmpty()) {
        nota->Clear();
        return;
    }
    bool ok = false;
    const qint64 n = numero.toLongLong(&ok);
    auto* cab = NotaCabecalho();
    auto* fornecedor = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_FORNECEDOR")) : nullptr;
    // Text that is not a number, such as "12A", skips the query and ends like a number not found.
    // Otherwise the note must match the supplier, the number and the item's material together.
    const QVariant chave = ok ? Sql(Q_NotaRemessa_SQL, {{"CODIGO_FORNECEDOR", fornecedor ? fornecedor->Value() : QVariant()},
                                                        {"NOTA_SAIDA", n},
                                                        {"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").AsString()}})
                                    .Value()
                              : QVariant();
    if (chave.isNull()) {
        MessageDlg(QString::fromUtf8("Atenção! Nota Remessa não localizada. Por favor verifique."), MsgDlgType::mtInformation, mbOK);
        // The old key is cleared before the abort, so the row does not stay linked to the previous
        // note while the edit shows another number.
        nota->Clear();
        rtl::Abort();
    }
    nota->SetValue(chave);
}

// Enforces what each material type allows: "P" may not have direct application, and "M" follows
// its registry. Other types pass untouched; the service type is handled in DBEdit1Exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta() {
    if (!MainTable || Campo("CODIGO_MATERIAL").AsString().trimmed().isEmpty()) return;
    Sql consulta(Q_AplicacaoDiretaMaterial_SQL, {{"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").AsString()}});
    auto& q = consulta.Open();
    if (q.IsEmpty()) return;
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_MATERIAL")).AsString();
    if (tipo == QLatin1String("P") && cbAplicacaoDireta->isChecked()) {
        MessageDlg(QString::fromUtf8("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
                                     "Direta somente é permitido para Material e Serviço. Por favor verifique."),
                   MsgDlgType::mtError, mbOK);
        // The row is corrected only while it is being edited, but the abort happens in both cases.
        if (MainTable->Editing()) Campo("APLICACAO_DIRETA").SetValue(0);
        rtl::Abort();
    }
    // Once a delivered purchase order exists for the material on this note, neither the value nor
    // the box is changed. Without one, a registry value of 1 sets and locks the box, and any other
    // value only unlocks it and keeps what the row holds.
    if (tipo == QLatin1String("M") && MainTable->Editing() &&
        !ExisteOrdemCompraEntregue(Campo("CODIGO_MATERIAL").AsString(), Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger())) {
        if (q.FieldByName(QStringLiteral("APLICACAO_DIRETA")).AsInteger() == 1) {
            Campo("APLICACAO_DIRETA").SetValue(1);
            cbAplicacaoDireta->setEnabled(false);
        } else {
            cbAplicacaoDireta->setEnabled(true);
        }
    }
}

// A material with no product gives a null value, which toLongLong turns into 0.
qint64 TF_Nota_Entrada_Detalhe_Item_Novo::RetornaSequencialProduto(const QString& codigoMaterial) {
    return Sql(Q_ProdutoDoMaterial_SQL, {{"CODIGO_MATERIAL", codigoMaterial}}).Value().toLongLong();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel() {
    auto* cab = NotaCabecalho();
    auto* empresa = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
    return !Sql(Q_MaterialFamiliaCombustivel_SQL,
                {{"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").AsString()}, {"EMPRESA", empresa ? empresa->Value() : QVariant()}})
                .Value()
                .isNull();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteOrdemCompraEntregue(const QString& codigoMaterial, qint64 nota) {
    return !Sql(Q_ExisteOrdemCompraEntregue_SQL, {{"CODIGO_MATERIAL", codigoMaterial}, {"SEQUENCIAL_NOTA_ENTRADA", nota}}).Value().isNull();
}

platform::ui::GridCellStyle TF_Nota_Entrada_Detalhe_Item_Novo::CorGridPesquisa(platform::ui::Grid& grid, const platform::ui::GridCell& cell) {
    platform::ui::GridCellStyle estilo;
    // Selection wins over the blocked colour only while the grid has the focus. A selected blocked
    // row in an unfocused grid is still written in red.
    if (cell.Selected && grid.hasFocus()) estilo.Text = QColor(Qt::white);
    else if (grid.Value(cell.Record, QString::fromUtf8("Situação")).toString() == QLatin1String("Bloqueado")) estilo.Text = QColor(255, 0, 0);
    return estilo;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(QObject*) {
    if (DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
    auto* p = velmo::F_PesquisaGlobal2.get();
    if (!p) return;
    auto* cab = NotaCabecalho();
    auto* f = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_FORNECEDOR")) : nullptr;
    const QVariant fornecedor = f ? f->Value() : QVariant();
    const int boletim = Q_Categoria->Active() && !Q_Categoria->IsEmpty()
                            ? int(Q_Categoria->FieldByName(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")).AsInteger())
                            : 0;
    // The supplier's list needs both the setting and a supplier in the header; with either one
    // missing the general material search opens.
    const bool doFornecedor =
        velmo::RetornaConfig(QStringLiteral("utiliza_material_fornecedor")).toInt() == 1 && !fornecedor.toString().trimmed().isEmpty();
    // The supplier goes in bound, never written into the text.
    platform::db::Params valores{{QStringLiteral("BOLETIM"), boletim}};
    // CODIGO_FORNECEDOR is bound only together with the supplier's search, under the same
    // condition that picks the SQL text below. The two choices must stay in step.
    if (doFornecedor) valores = {{QStringLiteral("BOLETIM"), boletim}, {QStringLiteral("CODIGO_FORNECEDOR"), fornecedor}};
    p->DBGrid1->OnCellStyle = [this](platform::ui::Grid& g, const platform::ui::GridCell& c) { return CorGridPesquisa(g, c); };
    // The style handler holds a pointer to this form while the search form is shared, so it is
    // removed on leaving; otherwise the grid could call into a form that is gone.
    rtl::ScopeExit tira{[p] { p->DBGrid1->OnCellStyle = nullptr; }};
    const QVariant codigo = p->Open(QString::fromUtf8(doFornecedor ? PesquisaMaterialFornecedor_SQL : PesquisaMaterial_SQL), valores, 2, 1, 1,
                                    velmo::pgWordSearch);
    if (codigo.isNull() || !MainTable || Campo("CODIGO_MATERIAL").ReadOnly) return;
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("CODIGO_MATERIAL").SetValue(codigo);
    // Setting the field from code is not an exit of the edit, so the handler is called here to
    // load the picked material's data.
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(QObject* sender) {
    auto* botao = findChild<SpeedButton*>(QStringLiteral("btnNotaRemessa"));
    if (!botao || !botao->isEnabled()) return;
    SetActiveControl(edtNotaRemessa);
    auto* p = velmo::F_PesquisaGlobal2.get();
    if (!p) return;
    auto* cab = NotaCabecalho();
    auto* f = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_FORNECEDOR")) : nullptr;
    const QVariant numero = p->Open(QString::fromUtf8(PesquisaNotaRemessa_SQL),
                                    {{QStringLiteral("CODIGO_FORNECEDOR"), f ? f->Value() : QVariant()},
                                     {QStringLiteral("CODIGO_MATERIAL"), Campo("CODIGO_MATERIAL").AsString()}},
                                    1, 1, 1, velmo::pgWordSearch);
    if (numero.isNull() || !MainTable) return;
    if (!MainTable->Editing()) MainTable->Edit();
    // The search gives the note's number, not its key. The exit handler called next turns the
    // number into SEQUENCIAL_NOTA_SAIDA and needs the table in edit mode.
    Campo("NOTA_REMESSA").SetValue(numero);
    edtNotaRemessaExit(sender);
}

}  // namespace purchase::item
