/*
 * Builds a credit panel as a grid of six rows, with the captions in the left column and a customer
 * and a network figure beside each. MontaPainelCredito creates the widgets on the given panel,
 * binds each figure to a field of one shared data source and returns their pointers by value.
 * MostraRede works on those pointers afterwards, so it needs a panel that has been built.
 */
#include "orders/U_PainelCredito.h"

#include <QGridLayout>

#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace orders {

using namespace platform::ui;

namespace painel_credito {

// A figure of the panel: the field's display text, under its DisplayFormat.
class TextoCredito : public DBEdit {
public:
    TextoCredito(QWidget* parent, const QString& nome, DataSource* src, const QString& field) : DBEdit(parent, nome, src, field) {
        // The edit shows formatted text, so typing is blocked.
        setReadOnly(true);
    }

protected:
    QString fieldText(platform::db::Field& f) override { return f.DisplayText(); }
};

}  // namespace painel_credito

void PainelCredito::MostraRede(bool visivel) {
    for (DBEdit* e : {limitePedidoR, limiteCreditoR, toleranciaR, debitoR, pendentesR, saldoR}) e->setVisible(visivel);
}

PainelCredito MontaPainelCredito(QWidget* painel, DataSource* fonte) {
    PainelCredito p{};
    // Installs the grid as the layout of painel, which must not have one yet.
    auto* grade = new QGridLayout(painel);
    p.grade = grade;
    grade->setContentsMargins(2, 0, 2, 0);
    grade->setVerticalSpacing(1);
    grade->addWidget(new Label(painel, QStringLiteral("lblCreditoCliente"), QStringLiteral("Cliente")), 0, 1, Qt::AlignRight);
    grade->addWidget(new Label(painel, QStringLiteral("lblCreditoRede"), QStringLiteral("Rede")), 0, 2, Qt::AlignRight);
    struct Linha {
        const char *rotulo, *campoC, *campoR, *nome;
        // Addresses of members of the local p, through which the loop stores each new edit; valid
        // only until the return.
        DBEdit **c, **r;
        bool vermelho;
    };
    const Linha linhas[] = {
        {"Limite p/ Pedido", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE", "dbLimitePedido", &p.limitePedidoC, &p.limitePedidoR, false},
        {"Limite Crédito", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL", "dbLimiteCredito", &p.limiteCreditoC, &p.limiteCreditoR, false},
        {"Tolerância Categ.", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG", "dbTolLimiteCredito", &p.toleranciaC, &p.toleranciaR, false},
        {"Débito", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_FINANCEIRO", "dbDebito", &p.debitoC, &p.debitoR, true},
        {"Pedidos Pendentes", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO", "dbPedPendente", &p.pendentesC, &p.pendentesR, true},
        {"Saldo", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO", "dbSaldo", &p.saldoC, &p.saldoR, false},
    };
    // Row 0 holds the column headings.
    int l = 1;
    for (const Linha& li : linhas) {
        auto* rotulo = new Label(painel, QStringLiteral("lbl") + QString::fromLatin1(li.campoC) + QString::number(l),
                                 QString::fromUtf8(li.rotulo));
        if (li.vermelho) SetFontColor(rotulo, Qt::red);
        grade->addWidget(rotulo, l, 0);
        DBEdit** alvos[] = {li.c, li.r};
        const char* campos[] = {li.campoC, li.campoR};
        const char* sufixo[] = {"C", "R"};
        // k = 0 is the customer in column 1, k = 1 the network in column 2; the second row gives
        // dbLimiteCreditoC and dbLimiteCreditoR.
        for (int k = 0; k < 2; ++k) {
            auto* e = new painel_credito::TextoCredito(painel, QString::fromLatin1(li.nome) + QLatin1String(sufixo[k]), fonte,
                                                       QString::fromLatin1(campos[k]));
            *alvos[k] = e;
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QFont f = e->font();
            f.setBold(true);
            e->setFont(f);
            // Measured after the bold font is set, as bold digits can be wider.
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999.999,99")) + 10);
            SetColor(e, clBtnFace());
            if (li.vermelho) SetFontColor(e, Qt::red);
            grade->addWidget(e, l, k + 1);
        }
        ++l;
    }
    // First free row, 7 after the six figures.
    p.proximaLinha = l;
    return p;
}

}  // namespace orders
