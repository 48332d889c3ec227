#pragma once
// The payment-modality screen opened on a title's first line as the title detail opens it,
// the line left in edit for the benchmark to change; the title list frees it all.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace bench {

// The benchmark's clerk sees its payable titles (99700 to 99899) in the list: a species it may
// use, its companies, its own titles; so the screens work on the title's whole row.
inline const char kTitulosPagarVisiveis[] = R"SQL(
INSERT INTO velmo_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)
  SELECT e.sequencial_especie_titulo, upper(session_user) FROM velmo_fin.especie_titulo e ON CONFLICT DO NOTHING;
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa)
  SELECT upper(session_user), codigo_empresa FROM velmo_fis.empresa ON CONFLICT DO NOTHING;
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_titulo_pagar)
  VALUES (98002, upper(session_user), 'Bench', 1) ON CONFLICT DO NOTHING;
UPDATE velmo_fin.titulo_pagar SET sequencial_especie_titulo = 25501, usuario_criacao = upper(session_user), codigo_empresa = 1
 WHERE id_titulo_pagar BETWEEN 99700 AND 99899;
)SQL";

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
