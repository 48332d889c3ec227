#pragma once
// The receipt of a purchase note: who received what from whom, the amount in words, the note's
// purchase orders, who executed and who authorised it, and the user who confirmed the receipt.
// The caller clears the labels, reopens the four queries on the note's key, writes the confirmed
// user into QRLabel22, sets the copies and prints; it frees the form afterwards.
#include <QPrinter>

#include "platform/db/DataSet.h"
#include "platform/print/Report.h"
#include "platform/ui/Form.h"

namespace purchase {

class TF_Relatorio_Recibo_Nota : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relatorio_Recibo_Nota(Form* owner = nullptr);
    platform::db::Query *Q_Recibo, *Q_Ordem_Compra, *Q_Executor, *Q_Autorizante;
    platform::print::Relatorio* QuickRep1;
    // The purchase orders, the executor, the authoriser and the confirmed user.
    platform::print::ElementoRelatorio *QRLabel9, *QRLabel20, *QRLabel21, *QRLabel22;

    // The pages on the printer the user chose, QuickRep1's copies of them.
    void Print(QPrinter& impressora);
};

}  // namespace purchase
