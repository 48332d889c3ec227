/*
 * Declares the statements as arrays of unknown size: other units can pass them on but not take
 * their sizeof.
 */
#pragma once

namespace slips {

extern const char PlugBoleto_TipoRemessaConta_SQL[];
extern const char PlugBoleto_AtualizaIntegracao_SQL[];
extern const char PlugBoleto_LimpaIntegracao_SQL[];
extern const char PlugBoleto_InserirLog_SQL[];
extern const char PlugBoleto_BoletoJaGravado_SQL[];
extern const char PlugBoleto_GravaBoletoPDF_SQL[];

}  // namespace slips
