// The identity server of the sign-in tests: it hands a token only to the one user, password and client secret it
// is started with, and prints each token request's form, names in the order sent, as one line of JSON.
import { OAuth2Server } from 'oauth2-mock-server';
import { webcrypto } from 'node:crypto';

// Node 18, which Debian 12 ships, keeps Web Crypto out of the global scope, where the token signer looks for it.
globalThis.crypto ??= webcrypto;

const { IDENTITY_USERNAME: username, IDENTITY_PASSWORD: password, IDENTITY_CLIENT_SECRET: secret } = process.env;

const server = new OAuth2Server(undefined, undefined, { endpoints: { token: '/connect/token' } });
await server.issuer.keys.generate('RS256');
server.service.on('beforeResponse', (response, request) => {
    const form = request.body ?? {};
    console.log(JSON.stringify({ names: Object.keys(form), values: Object.values(form) }));
    if (form.username !== username || form.password !== password || form.client_secret !== secret) {
        response.statusCode = 400;
        response.body = { error: 'invalid_grant' };
    }
});
await server.start(0, '127.0.0.1');
console.log(`listening ${server.address().port}`);


