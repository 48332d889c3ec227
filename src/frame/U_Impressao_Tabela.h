#pragma once
// The export table of the print routines: one row per routine, X(export name, form, routine),
// the form being A, B or C of U_Impressao.h. The name is the one configuration holds, exactly.
// A routine adds its row here when it is built, e.g.
//   X(ex_impressao_nota_saida_weskal, A, invoicing::ImpressaoNotaSaidaWeskal)
// and the header that declares it goes into the includes below.
#define VELMO_TABELA_IMPRESSAO(X)
