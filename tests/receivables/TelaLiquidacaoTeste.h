#pragma once
// The settlement screen of a goods return on a clone of the demo, as the settlement tests drive
// it: opened for the demo's first customer, the settlement type typed and the titles clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include <functional>
#include <initializer_list>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Telas.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco.h"
#include "receivables/U_Recebimento_Titulo_Cheque.h"
#include "receivables/U_Recebimento_Titulo_Conversao.h"
#include "receivables/U_Titulo_Receber_Novo.h"

namespace receivablestest {

class TelaLiquidacao : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        receivables::RegistraInstrucaoRecebimento();
        receivables::RegistraTituloReceberNovo();
        receivables::RegistraRecebimentoTituloBanco();
        receivables::RegistraRecebimentoTituloCheque();
        receivables::RegistraRecebimentoTituloConversao();
    }
    // The screen as the goods-return wizard opens it for customer 1, driven while shown.
    void abre(const std::function<void(receivables::TF_Recebimento_Titulo&)>& drive, bool integral = false) {
        velmo::telas::BaixaDevolucao baixa;
        baixa.codigoCliente = 1;
        baixa.integral = integral;
        script.ExpectModal("F_Recebimento_Titulo", [&](platform::ui::Form& f) {
            drive(static_cast<receivables::TF_Recebimento_Titulo&>(f));
            f.SetModalResult(platform::ui::mrCancel);
        });
        platform::ui::ScreenRegistry::Open(velmo::telas::kRecebimentoTitulo, nullptr, baixa);
    }
    // The settlement type typed into its field, which the clerk then leaves.
    static void tipo(receivables::TF_Recebimento_Titulo& r, const char* codigo) {
        r.SetActiveControl(r.Edit3);
        r.Edit3->TypeText(QString::fromLatin1(codigo));
        r.SetActiveControl(r.DBGrid3);
    }
    // Clicks the first of the open titles of these keys and Ctrl-clicks the others, in this order.
    static void marca(receivables::TF_Recebimento_Titulo& r, std::initializer_list<int> chaves) {
        QApplication::processEvents();
        bool primeiro = true;
        for (int chave : chaves) {
            platform::ui::Grid* g = r.DBGrid3;
            int linha = -1;
            for (int i = 0; i < g->ViewRowCount(); ++i)
                if (g->ViewText(i, "SEQUENCIAL_TITULO_RECEBER") == QString::number(chave)) linha = i;
            ASSERT_GE(linha, 0) << chave;
            // The user's Ctrl-click on the row.
            g->View()->selectionModel()->select(g->View()->model()->index(linha, 0),
                                                (primeiro ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
                                                    QItemSelectionModel::Rows);
            primeiro = false;
            g->View()->selectionModel()->setCurrentIndex(g->View()->model()->index(linha, 1), QItemSelectionModel::NoUpdate);
        }
    }
};

}  // namespace receivablestest
