// The header's products value, discount and accessory expenses apportioned over the note's
// items: every item's shares, ICMS base and value, the rounding residue on the largest item, its
// cost objects, the unit values and the tax lines, with the header's amounts, in one transaction;
// and the occurrence-bulletin guards of the products value and of the two dates.
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/RateioNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"

namespace purchase {

using platform::db::Sql;
using rtl::Decimal;
using namespace platform::ui;

namespace {

Decimal valor(const platform::db::Field& f) { return f.IsNull() ? Decimal() : f.AsDecimal(); }

QString boletimVinculado(const char* campo) {
    return QStringLiteral("Não é possível alterar ") + QString::fromUtf8(campo) +
           QStringLiteral(", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ");
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::montaRateio() {
    RecalculaImpostoItens = [this](const Decimal&, const Decimal&, const Decimal&) { RecalculaImpostoItensNota(); };
    DBEdit7->OnEnter = [this](QObject* s) { DBEdit7Enter(s); };
    DBEdit9->OnEnter = [this](QObject* s) { DBEdit9Enter(s); };
    DBDateEdit1->OnEnter = [this](QObject* s) { DBDateEdit1Enter(s); };
    dbDataEmissao->OnEnter = [this](QObject* s) { dbDataEmissaoEnter(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItensNota() {
    if (!MainTable || !MainTable->Active() || !MainTable->Editing()) return;
    // The exit ends here, so the clerk is taken to the products value.
    if (new_despesas_acessorias > Decimal() && new_total_produtos.isZero() && valor(Campo("VALOR_SERVICO")).isZero()) {
        MessageDlg(QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"), MsgDlgType::mtError,
                   mbOK);
        SetActiveControl(DBEdit7);
        return;
    }
    // Nothing changed, or nothing to apportion (a products value alone moves no share).
    if (new_total_produtos == old_total_produtos && new_despesas_acessorias == old_despesas_acessorias && new_descontos == old_descontos)
        return;
    if (new_despesas_acessorias <= Decimal() && old_despesas_acessorias <= Decimal() && new_descontos <= Decimal() &&
        old_descontos <= Decimal())
        return;
    // Every item counts, imported ones without a flag too.
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    if (nota.isNull()) return;
    Sql itens(TributacaoManualItens_SQL, {{"nota", nota}});
    platform::db::Query& q = itens.Open();
    if (q.FieldByName(QStringLiteral("QTD_ITENS")).AsInteger() == 0) return;
    // Hand-changed taxes are only lost when the clerk agrees.
    if (q.FieldByName(QStringLiteral("TRIBUTACAO_ALTERADA_MANUAL")).AsInteger() == 1 &&
        MessageDlg(QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
                                  "reprocessadas e as alterações manuais serão perdidas, deseja continuar?"),
                   MsgDlgType::mtWarning, mbYes | mbNo) != mrYes) {
        Campo("TOTAL_PRODUTOS").SetAsDecimal(old_total_produtos);
        Campo("DESCONTOS").SetAsDecimal(old_descontos);
        Campo("DESPESAS_ACESSORIAS").SetAsDecimal(old_despesas_acessorias);
        new_total_produtos = old_total_produtos;
        new_descontos = old_descontos;
        new_despesas_acessorias = old_despesas_acessorias;
        // The note's value follows the amounts put back.
        Valor_Total(nullptr);
        return;
    }
    RecalculaRateioItens();
}

void TF_Nota_Entrada_Detalhe_Novo::RecalculaRateioItens() {
    const qint64 nota = Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    const Decimal produtos = valor(Campo("TOTAL_PRODUTOS"));
    const Decimal descontos = valor(Campo("DESCONTOS"));
    const Decimal despesas = valor(Campo("DESPESAS_ACESSORIAS"));
    const Decimal produtosServicos = produtos + valor(Campo("VALOR_SERVICO"));
    // Items, residue, cost objects, unit values and tax lines are written with the header's
    // amounts they come from, or none of them is: a failure leaves the note as it was and the
    // remembered amounts as they were, so the next exit tries again.
    try {
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            Sql(GravaTotaisRateioNota_SQL, {{"nota", nota},
                                            {"total_produtos", produtos.toString()},
                                            {"descontos", descontos.toString()},
                                            {"despesas", despesas.toString()},
                                            {"valor_total", valor(Campo("VALOR_TOTAL")).toString()}})
                .Exec();
            // Items that carry discounts of their own take no share of the note's.
            const bool descontoProprio =
                !Sql(DescontoItensNota_SQL, {{"sequencial_nota_entrada", nota}}).Open().Fields(0).AsDecimal().isZero();
            const Decimal descontoRateio = descontoProprio ? Decimal() : descontos;
            // The ICMS value as the tax calculation gives it, the country read once for the run
            // rather than once per item; Paraguay's tax inside its base is left to it.
            const bool iva = velmo::RetornaConfig(QStringLiteral("codigo_pais_empresa")).toLongLong() == 5860;
            std::vector<qint64> chaves;
            QStringList novasDespesas, novosDescontos, aliquotas, reducoes, bases, valores, despesasAntes, descontosAntes;
            Sql lista(ItensRateioNota_SQL, {{"nota", nota}});
            platform::db::Query& i = lista.Open();
            const auto campo = [&i](const char* c) { return valor(i.FieldByName(QString::fromLatin1(c))); };
            for (i.First(); !i.Eof(); i.Next()) {
                Decimal aliquota = campo("ICMS"), reducao = campo("REDUCAO_ICMS"), base = campo("BASE_CALCULO_ICMS");
                Decimal valorIcms = campo("VALOR_ICMS_NFE"), descontoItem, despesasItem;
                const Decimal ipi = i.FieldByName(QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS")).AsInteger() == 1 ? campo("VALOR_IPI") : Decimal();
                const qint64 item = i.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsInteger();
                const int tipo = int(i.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger());
                // The residue is put right once, on the largest item.
                velmo::CalculaICMS(aliquota, reducao, base, descontoRateio, campo("VALOR_MERCADORIA"), produtosServicos, despesas,
                                   campo("VALOR_FRETE"), ipi, tipo, 0, descontoItem, despesasItem, valorIcms, 1, iva ? 1 : 0, nota, item,
                                   int(i.FieldByName(QStringLiteral("NAO_CONSIDERA_DESCONTO")).AsInteger()), 0, Decimal(), Decimal(), 0, Decimal());
                if (!iva) valorIcms = tipo == 1 ? (base * aliquota).divide(Decimal(100), 2, rtl::Rounding::HalfEven) : Decimal();
                chaves.push_back(item);
                novasDespesas << despesasItem.toString();
                novosDescontos << descontoItem.toString();
                aliquotas << aliquota.toString();
                reducoes << reducao.toString();
                bases << base.toString();
                valores << valorIcms.toString();
                despesasAntes << campo("DESPESAS_ACESSORIAS").toString();
                descontosAntes << campo("DESCONTO_NOTA").toString();
            }
            // All the items at once; their unit values do not depend on the shares, so they are
            // written with them (an item row is rewritten once).
            platform::db::Params linhas{{"itens", platform::db::ArrayText(chaves)},
                                        {"despesas", platform::db::ArrayText(novasDespesas)},
                                        {"descontos", platform::db::ArrayText(novosDescontos)},
                                        {"aliquotas", platform::db::ArrayText(aliquotas)},
                                        {"reducoes", platform::db::ArrayText(reducoes)},
                                        {"bases", platform::db::ArrayText(bases)},
                                        {"valores", platform::db::ArrayText(valores)},
                                        {"despesas_antes", platform::db::ArrayText(despesasAntes)},
                                        {"descontos_antes", platform::db::ArrayText(descontosAntes)}};
            Sql(AtualizaDistribuicaoFinanc_SQL, linhas).Exec();
            linhas.add(QStringLiteral("desconto_unitario")).setValue(descontoRateio.toString());
            linhas.add(QStringLiteral("total_produtos")).setValue(produtos.toString());
            linhas.add(QStringLiteral("nota")).setValue(nota);
            Sql(Q_Atualiza_Item_SQL, linhas).Exec();
            // The residue of what was apportioned.
            AjustaDiferencaRateio(descontoRateio, despesas, nota);
            if (GeraTributacao) GeraTributacao();
        });
    } catch (...) {
        // The amounts typed stay on the header; leaving one of them again runs it again.
        new_total_produtos = old_total_produtos;
        new_descontos = old_descontos;
        new_despesas_acessorias = old_despesas_acessorias;
        throw;
    }
    // The list takes what the run moved in place; read whole again only when it cannot.
    if (!Q_Item_Entrada->Active() ||
        !Q_Item_Entrada->RefreshValues(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"),
                                       Sql(Q_Item_Entrada_Rateio_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Open()))
        reabreLista(Q_Item_Entrada);
    AtualizaTributacao();
    old_total_produtos = new_total_produtos;
    old_descontos = new_descontos;
    old_despesas_acessorias = new_despesas_acessorias;
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaDiferencaRateio(const Decimal& descontos, const Decimal& despesas, qint64 nota) {
    // On a tie the lowest item key takes the residue.
    Sql diferenca(DiferencaRateio_SQL, {{"nota", nota}, {"descontos", descontos.toString()}, {"despesas", despesas.toString()}});
    platform::db::Query& d = diferenca.Open();
    if (!d.IsEmpty()) {
        const Decimal desconto = valor(d.FieldByName(QStringLiteral("DIFERENCA_DESCONTO")));
        const Decimal acrescimo = valor(d.FieldByName(QStringLiteral("DIFERENCA_DESPESAS_ACESSORIAS")));
        if (!desconto.isZero() || !acrescimo.isZero()) {
            const qint64 item = d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsInteger();
            Sql(AjustaDiferencaRateio_SQL,
                {{"item", item}, {"nota", nota}, {"diferenca_desconto", desconto.toString()}, {"diferenca_despesas", acrescimo.toString()}})
                .Exec();
            // Its cost objects are brought back to its value.
            Sql(AjustaObjetoCustoItem_SQL, {{"item", item}}).Exec();
        }
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter(QObject*) {
    old_total_produtos = valor(Campo("TOTAL_PRODUTOS"));
    // The products value of a note with a bulletin is the bulletins' (the warning alone would let
    // the clerk type over it); without one it is left as it is: focusing changes nothing.
    const bool vinculado = FsolicitarBoletimOcorrencia == 1 && Q_BO->Active() && !Q_BO->IsEmpty();
    DBEdit7->setReadOnly(vinculado);
    if (vinculado) {
        MessageDlg(boletimVinculado("o \"Valor Produtos\""), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Enter(QObject*) { old_despesas_acessorias = valor(Campo("DESPESAS_ACESSORIAS")); }

namespace {

// A date of a note with a linked bulletin that prints its return note is the bulletin's.
void guardaDataBoletim(TF_Nota_Entrada_Detalhe_Novo& tela, DBDateEdit* edit, const char* nome) {
    if (tela.solicitarBoletimOcorrencia() != 1) return;
    const bool vinculado = tela.Q_BO->Active() && !tela.Q_BO->IsEmpty() && tela.Campo("IMPRIME_NOTA").AsInteger() == 1;
    if (vinculado) {
        MessageDlg(boletimVinculado(nome), MsgDlgType::mtWarning, mbOK);
        edit->setReadOnly(true);
        return;
    }
    // Released, a date still stays locked while items or payables hang on the note.
    tela.habilitaDesabilitaCampos();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Enter(QObject*) { guardaDataBoletim(*this, DBDateEdit1, "a \"Data de Entrada\""); }

void TF_Nota_Entrada_Detalhe_Novo::dbDataEmissaoEnter(QObject*) { guardaDataBoletim(*this, dbDataEmissao, "a \"Data de Emissão\""); }

}  // namespace purchase
