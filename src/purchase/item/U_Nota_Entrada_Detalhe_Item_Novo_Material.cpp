// The material of a purchase-note item: the exit of its code.
#include "frame/U_VELMO_SQL.h"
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

QString TF_Nota_Entrada_Detalhe_Item_Novo::RetornaSituacaoMaterial(const QString& codigoMaterial) {
    return Sql(Q_SituacaoMaterial_SQL, {{"CODIGO_MATERIAL", codigoMaterial}}).Value().toString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(QObject*) {
    // The show placing the first focus is not the clerk leaving the material.
    if (mostrando_ || !MainTable || !MainTable->Editing()) return;
    const QString codigo = Campo("CODIGO_MATERIAL").AsString().trimmed();
    if (codigo.isEmpty()) return;
    // Stage A: a code the clerk changed.
    if (velmo::RegistroAlterado(MainTable)) {
        // 1.
        if (Sql(Q_ExisteMaterial_SQL, {{"P_CODIGO_MATERIAL", codigo}}).Value().isNull()) {
            MessageDlg(QString::fromUtf8("Código Informado não é um material cadastrado!"), MsgDlgType::mtError, mbOK);
            if (DBEdit1->isEnabled() && DBEdit1->isVisibleTo(this)) SetActiveControl(DBEdit1);
            rtl::Abort();
        }
        // 2.
        if (RetornaSituacaoMaterial(codigo) == QLatin1String("B"))
            MessageDlg(QString::fromUtf8("Código informado pertence a um material Bloqueado, verifique!"), MsgDlgType::mtInformation, mbOK);
        // 3.
        auto* cab = NotaCabecalho();
        auto cabecalho = [cab](const char* c) -> QVariant {
            auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c)) : nullptr;
            return f ? f->Value() : QVariant();
        };
        vIdEntidade =
            Sql(Q_EntidadeNota_SQL, {{"CODIGO_FORNECEDOR", cabecalho("CODIGO_FORNECEDOR")}, {"CODIGO_CLIENTE", cabecalho("CODIGO_CLIENTE")}})
                .Value()
                .toLongLong();
        // 6, looked up first: a database failure is no "no unit", it is reported and the exit
        // stops with the row as it was. A unit the item has stays.
        const bool semUnidade = Campo("CODIGO_UNIDADE_MEDIDA").AsString().trimmed().isEmpty();
        const QVariant unidade =
            semUnidade ? Sql(Q_UnidadeCompra_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"CODIGO_MATERIAL", codigo}})
                             .Value()
                       : QVariant();
        // 4.
        Sql dados(Q_DadosMaterial_SQL, {{"CODIGO_MATERIAL", codigo}, {"V_SEQ_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}});
        auto& m = dados.Open();
        auto dado = [&m](const char* c) { return m.FieldByName(QString::fromLatin1(c)).Value(); };
        auto poe = [this](const char* coluna, const QVariant& v) {
            if (auto* f = MainTable->FindField(QString::fromLatin1(coluna))) f->SetValue(v);
        };
        // A note of an occurrence bulletin names the item as the bulletin's product does.
        auto* detalhe = NotaDetalhe();
        auto* boletim = detalhe ? detalhe->findChild<platform::db::Query*>(QStringLiteral("Q_BoletimOcorrencia")) : nullptr;
        const bool comBoletim = boletim && boletim->Active() && !boletim->IsEmpty() &&
                                boletim->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsInteger() > 0;
        QString nome = dado("NOME").toString();
        if (comBoletim && !dado("DESC_EXPORTACAO").toString().isEmpty()) nome = dado("DESC_EXPORTACAO").toString();
        else if (comBoletim && !dado("DESCRICAO_FATURAMENTO").toString().isEmpty()) nome = dado("DESCRICAO_FATURAMENTO").toString();
        poe("NOME_MATERIAL", nome);
        poe("UNIDADE_ENTRADA", dado("CODIGO_UNIDADE_MEDIDA"));
        poe("DESC_UNIDADE_ENTRADA", dado("DESC_UNIDADE"));
        for (const char* c : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL", "CODIGO_PRODUTO_ANP"})
            poe(c, dado(c));
        poe("PERCENTUAL_INDICE_MISTURA", dado("INDICE_MISTURA"));
        if (auto* f = MainTable->FindField(QStringLiteral("QUANTIDADE_CAIXA")))
            f->DisplayFormat = dado("POSSUI_COMPOSICAO").toInt() == 1 ? QStringLiteral(",0.00") : QStringLiteral(",0");
        // 6.
        if (semUnidade && !unidade.isNull()) Campo("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
        // 7.
        DBLookupComboBox1Click(this);
        // 8. A new item's storage: the material's own, when it is one of the note's company.
        if (inserindo() && codigo != QLatin1String("0")) {
            const QVariant almoxarifado =
                Sql(Q_AlmoxarifadoMaterial_SQL, {{"CODIGO_MATERIAL", codigo}, {"EMPRESA", cabecalho("CODIGO_EMPRESA")}}).Value();
            if (almoxarifado.isNull()) {
                MessageDlg(QString::fromUtf8("Este material não possui almoxarifado !"), MsgDlgType::mtError, mbOK);
                if (DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
                rtl::Abort();
            }
            Campo("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
            if (DBEdit11 && DBEdit11->OnExit) DBEdit11->OnExit(DBEdit11);
        }
        // 11. Lots and services, on a note that is not a transfer.
        if (cabecalho("TRANSFERENCIA").toInt() == 0) {
            const bool lotes = dado("UTILIZA_LOTE_VALIDADE").toString() == QLatin1String("S");
            tsLoteValidade->SetTabVisible(lotes);
            poe("UTILIZA_LOTE_VALIDADE", dado("UTILIZA_LOTE_VALIDADE"));
            if (dado("TIPO_MATERIAL").toString() == QLatin1String("S")) Campo("APLICACAO_DIRETA").SetValue(1);
            cbAplicacaoDireta->setEnabled(Campo("APLICACAO_DIRETA").AsInteger() != 1);
        }
    } else {
        vIdEntidade = 0;
    }
    // Stage B.
    if (!AplicaRegrasImpostoEntrada()) rtl::Abort();
    // Stage C.
    VerificaAplicacaoDireta();
    AjustaForm();
    ValorUnitarioAntigo = Campo("VALOR_UNITARIO").AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLookupComboBox1Click(QObject*) {
    Q_Unidade->Close();
    Q_Unidade->ParamByName(QStringLiteral("MATERIAL")).setValue(Campo("CODIGO_MATERIAL").Value());
    Q_Unidade->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(QObject*) {
    verificaBoletimNotaEntrada();
    quantidade_Old = qtd_compra_old = Campo("QUANTIDADE_CONVERSAO").AsFloat();
    qtd_estoque_old = Campo("QUANTIDADE_UND").AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(QObject* sender) {
    if (!DBEdit13->isEnabled() || DBEdit13->isReadOnly() || !MainTable || !MainTable->Editing()) return;
    // 1. Stock quantity = the unit's factor times the purchase quantity, not rounded.
    if (vCalculaQtdeEstoque) {
        const rtl::Decimal fator = rtl::Decimal::fromString(
            Sql(Q_FatorConversaoCompra_SQL, {{"COD_MATERIAL", Campo("CODIGO_MATERIAL").AsString()}, {"UNIDADE", Campo("CODIGO_UNIDADE_MEDIDA").Value()}})
                .Text());
        Qtde_Conv = fator * Campo("QUANTIDADE_CONVERSAO").AsDecimal();
        Campo("QUANTIDADE_UND").SetAsDecimal(Qtde_Conv);
    }
    // 2.
    Valor_Total_Item(sender);
    Valor_Total();
    Valor_Unitario(sender);
    // 3.
    qtd_estoque_new = Campo("QUANTIDADE_UND").AsFloat();
    qtd_compra_new = quantidade_new = Campo("QUANTIDADE_CONVERSAO").AsFloat();
    // 4. Another quantity locks every released value again, to be recomputed.
    if (quantidade_Old != quantidade_new)
        for (DBCheckBox* c : liberacoes()) {
            if (c->isChecked()) c->SetChecked(false);  // a locked box too
            else chkLiberadoICMSClick();
        }
    // 5.
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString());
    // 6.
    const QString operacao = Q_Categoria->Active() && !Q_Categoria->IsEmpty()
                                 ? Q_Categoria->FieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).AsString()
                                 : QString();
    tsAgregado->SetTabVisible(Campo("QUANTIDADE_CONVERSAO").AsFloat() == 1.0 && operacao == QLatin1String("A"));
    // 7.
    quantidade_Old = quantidade_new;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(QObject*) {
    const QString codigo = Edit1->Text().trimmed();
    if (codigo.isEmpty() || !MainTable || !MainTable->Editing()) return;
    auto* cab = NotaCabecalho();
    auto* fornecedor = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_FORNECEDOR")) : nullptr;
    // 1.
    Sql consulta(Q_MaterialFornecedor_SQL, {{"CODIGO_FORNECEDOR", fornecedor ? fornecedor->Value() : QVariant()}, {"CODIGO", codigo}});
    auto& q = consulta.Open();
    // 2.
    if (q.IsEmpty()) {
        MessageDlg(QString::fromUtf8("Código Material Fornecedor não Cadastrado !"), MsgDlgType::mtError, mbOK);
        if (DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
        return;
    }
    if (!Campo("CODIGO_MATERIAL").ReadOnly) {
        Campo("NOME_MATERIAL").SetValue(q.FieldByName(QStringLiteral("NOME")).Value());
        Campo("CODIGO_MATERIAL").SetValue(q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
    }
    SetActiveControl(DBEdit19 && DBEdit19->isVisibleTo(this) ? static_cast<QWidget*>(DBEdit19) : DBEdit13);
    // 3.
    for (const auto& [coluna, campo] : {std::pair{"UNIDADE_ENTRADA", "CODIGO_UNIDADE_MEDIDA"}, std::pair{"DESC_UNIDADE_ENTRADA", "DESC_UNIDADE"}})
        if (auto* f = MainTable->FindField(QString::fromLatin1(coluna))) f->SetValue(q.FieldByName(QString::fromLatin1(campo)).Value());
    if (auto* f = MainTable->FindField(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"))) f->SetValue(codigo);
    // 4.
    const QString material = Campo("CODIGO_MATERIAL").AsString();
    if (Campo("CODIGO_UNIDADE_MEDIDA").AsString().trimmed().isEmpty()) {
        const QVariant unidade =
            Sql(Q_UnidadeCompra_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"CODIGO_MATERIAL", material}}).Value();
        if (!unidade.isNull()) Campo("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
    }
    DBLookupComboBox1Click(this);
    // 5.
    if (inserindo() && material != QLatin1String("0")) {
        const QVariant almoxarifado = q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value();
        if (almoxarifado.isNull()) {
            MessageDlg(QString::fromUtf8("Este material não possui almoxarifado !"), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        Campo("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    auto* nota = MainTable->FindField(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    if (!nota) return;
    const QString numero = edtNotaRemessa->Text().trimmed();
    if (numero.isEmpty()) {
        nota->Clear();
        return;
    }
    bool ok = false;
    const qint64 n = numero.toLongLong(&ok);
    auto* cab = NotaCabecalho();
    auto* fornecedor = cab ? cab->Q_Nota_Entrada->FindField(QStringLiteral("CODIGO_FORNECEDOR")) : nullptr;
    const QVariant chave = ok ? Sql(Q_NotaRemessa_SQL, {{"CODIGO_FORNECEDOR", fornecedor ? fornecedor->Value() : QVariant()},
                                                        {"NOTA_SAIDA", n},
                                                        {"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").AsString()}})
                                    .Value()
                              : QVariant();
    if (chave.isNull()) {
        MessageDlg(QString::fromUtf8("Atenção! Nota Remessa não localizada. Por favor verifique."), MsgDlgType::mtInformation, mbOK);
        nota->Clear();
        rtl::Abort();
    }
    nota->SetValue(chave);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta() {
    if (!MainTable || Campo("CODIGO_MATERIAL").AsString().trimmed().isEmpty()) return;
    Sql consulta(Q_AplicacaoDiretaMaterial_SQL, {{"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").AsString()}});
    auto& q = consulta.Open();
    if (q.IsEmpty()) return;
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_MATERIAL")).AsString();
    // 1.
    if (tipo == QLatin1String("P") && cbAplicacaoDireta->isChecked()) {
        MessageDlg(QString::fromUtf8("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
                                     "Direta somente é permitido para Material e Serviço. Por favor verifique."),
                   MsgDlgType::mtError, mbOK);
        if (MainTable->Editing()) Campo("APLICACAO_DIRETA").SetValue(0);
        rtl::Abort();
    }
    // 2.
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

qint64 TF_Nota_Entrada_Detalhe_Item_Novo::RetornaSequencialProduto(const QString& codigoMaterial) {
    return Sql(Q_SequencialProduto_SQL, {{"CODIGO_MATERIAL", codigoMaterial}}).Value().toLongLong();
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

}  // namespace purchase::item
