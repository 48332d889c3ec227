// What the price-release tests share.
#pragma once

// The session's user as an employee who may not release outside the ranges: the statements start a
// test's own script, so that each adds its ranges and prices after them.
#define LIBERADOR_SEM_FORA_DA_FAIXA                                                                                       \
    "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) SELECT 9801, upper(session_user), 'Liberador' " \
    "  WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE username = upper(session_user));"                       \
    "UPDATE velmo_rh.funcionario SET permite_prec_fora_fx_liberacao = 0 WHERE username = upper(session_user);"
