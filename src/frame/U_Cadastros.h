#pragma once
// The registers a lookup field can stand on: how a code's description is read, how the
// register is searched, and what an unknown or inactive code is told. A screen asks for a
// register by key; a new register is a new row, not new code.
#include <functional>
#include <vector>

#include "platform/ui/LookupField.h"

namespace velmo {

struct Cadastro {
    const char* chave;
    // By the bound :CODIGO: DESCRICAO and ATIVO (1 active) first, then whatever the screens use.
    const char* descricaoSql;
    // The search dialog's statement; its quoted aliases are the grid's column titles.
    const char* pesquisaSql;
    int geracao;            // 1: F_PesquisaGlobal (word search), 2: F_PesquisaGlobal2 (word search), 5: F_PesquisaGlobal5
    int campoResultado;     // the column (1-based) whose value is the code
    int campoPadrao = 1;    // generation 5: the column searched first
    int operadorPadrao = 3; // generation 5: "Contendo"
    const char* naoEncontrado;
    platform::ui::MsgDlgType tipoNaoEncontrado;
    const char* inativo = nullptr;  // null: no inactive rows
    platform::ui::MsgDlgType tipoInativo = platform::ui::MsgDlgType::mtError;
    // Parameters of both statements besides :CODIGO, whose values the screen supplies.
    std::vector<const char*> vinculos = {};
};

// The value of a register's extra parameter, by name, as the screen holds it at that moment.
using ValorVinculo = std::function<QVariant(const QString& nome)>;

// Every register, in the catalogue's order.
const std::vector<Cadastro>& Cadastros();
// The register of a key; throws for a key not in the catalogue.
const Cadastro& CadastroPorChave(const char* chave);
// What a lookup field needs of a register; `vinculo` gives the values of its extra parameters.
platform::ui::LookupSource FonteCadastro(const char* chave, ValorVinculo vinculo = {});
// The same for a register of one screen's own, outside the catalogue (it must outlive the source).
platform::ui::LookupSource FonteCadastro(const Cadastro& cadastro, ValorVinculo vinculo = {});

}  // namespace velmo
