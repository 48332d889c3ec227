#pragma once
// The payment-modality screen opened on a title's first line as the title detail opens it,
// the line left in edit for the benchmark to change; the title list frees it all.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace bench {

struct TelaModalidade {
    explicit TelaModalidade(long long titulo) {
        lista = platform::ui::Form::Create<payables::TF_Titulo_Pagar>(nullptr);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(titulo);
        lista->Show();
        auto* d = lista->Detalhe;
        d->PreparaAlteracao(lista->Q_TituloPagar);
        d->Show();
        tela = payables::F_Titulo_Pagar_Detalhe_Modalidade.get();
        tela->PreparaAlteracao(d->Q_Titulo_Modalidade);
        tela->Show();
        linha = d->Q_Titulo_Modalidade;
        if (!linha->Editing()) linha->Edit();
    }
    ~TelaModalidade() {
        linha->Cancel();
        lista->Free();
    }
    TelaModalidade(const TelaModalidade&) = delete;
    TelaModalidade& operator=(const TelaModalidade&) = delete;

    payables::TF_Titulo_Pagar* lista = nullptr;
    payables::TF_Titulo_Pagar_Detalhe_Modalidade* tela = nullptr;
    platform::db::Query* linha = nullptr;
};

}  // namespace bench
